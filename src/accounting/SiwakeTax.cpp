/*
 * Computes the consumption tax of each side of a journal entry, then settles the entry so that
 * both sides and its tax total agree. CalcSiwakeTaxAll rounds the entry amounts to whole yen,
 * calls CalcSiwakeTax for the debit side and then the credit side, and balances the gross amounts.
 * CalcSiwakeTax fills a side's tax class from its code and lets ComputeSide choose between no tax,
 * a manual tax and an automatic tax. Products and quotients are carried in 128-bit integers;
 * Checked throws TaxOverflow when a result leaves the 64-bit unit range, and CalcSiwakeTax turns
 * that into an error message and false.
 */
#include "accounting/SiwakeTax.h"

#include "accounting/TaxCodes.h"
#include "accounting/ZeiRitu.h"
#include "shared/AccRecord.h"
#include "shared/DbErrorReport.h"

#include <limits>

namespace {

// A ten-thousandth-exact quotient that did not fit, or another impossible amount.
struct TaxOverflow {};

// Every amount produced from 128-bit arithmetic passes through here, so an overflow surfaces as
// TaxOverflow and not as a wrapped value.
Currency Checked(__int128 units) {
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        throw TaxOverflow();
    return Currency::fromUnits(int64_t(units));
}

// With tax excluded the gross NUK + ZEI must be an amount too.
void EnsureGrossFits(const TSwkBalance& side) { Checked(__int128(side.NUK.units()) + side.ZEI.units()); }
Currency Sub(Currency a, Currency b) { return Checked(__int128(a.units()) - b.units()); }

// numerator ÷ denominator to the nearest unit, halves away from zero.
Currency DivideToUnit(__int128 numerator, __int128 denominator) {
    // The remainder takes the numerator's sign, so its absolute value is doubled and compared with
    // the divisor to detect a half. For example, 25 ÷ 10 gives quotient 2 and rest 5; 10 ≥ 10, so
    // the result is 3. Likewise -25 ÷ 10 gives -3.
    __int128 quotient = numerator / denominator;
    const __int128 rest = numerator % denominator;
    const __int128 twice = (rest < 0 ? -rest : rest) * 2;
    if (twice >= (denominator < 0 ? -denominator : denominator)) quotient += (numerator < 0) != (denominator < 0) ? -1 : 1;
    return Checked(quotient);
}

void ComputeSide(const TSWKREC& entry, TSwkBalance& side, Currency rate) {
    // RIT is set early so that untaxed sides can reset it below.
    if (side.TAXUH != 0) side.RIT = rate;
    const bool taxAccount = IsTaxAccount(side.KCODE);
    // A side without tax class, or one booked on a tax account, takes the whole amount as net. RIT
    // is kept only for a tax account whose code is not outside-tax or undecided.
    if (side.TAXUH == 0 || taxAccount) {
        side.NUK = entry.KINGAKU;
        side.ZEI = Currency();
        const bool neutral = side.TAXCODE == TaxCodeOutside || side.TAXCODE == TaxCodeUndecided;
        side.RIT = taxAccount && !neutral ? rate : Currency();
        return;
    }
    // With automatic calculation off, the entry's own ZEIGAKU is used. Tax included subtracts it
    // from the amount, tax excluded adds nothing to the net, and any other mode drops the tax.
    if (entry.AUTCALCU == 0) {
        if (entry.TAXCALCU == 0) {
            side.NUK = Sub(entry.KINGAKU, entry.ZEIGAKU);
            side.ZEI = entry.ZEIGAKU;
        } else if (entry.TAXCALCU == 1) {
            side.NUK = entry.KINGAKU;
            side.ZEI = entry.ZEIGAKU;
            EnsureGrossFits(side);
        } else {
            side.NUK = entry.KINGAKU;
            side.ZEI = Currency();
        }
        return;
    }
    const int mode = side.TAXUH == 1 ? AccInf.TAXU_HASUU : AccInf.TAXH_HASUU;
    // Both factors are in units, so the divisor is scaled once more by Scale. For example, an
    // amount of 1100 at rate 10 gives 11000·S² ÷ 110·S = 100 yen included, or 11000·S² ÷ 100·S =
    // 110 yen excluded.
    const __int128 amountRate = __int128(entry.KINGAKU.units()) * rate.units();
    if (entry.TAXCALCU == 0) {
        const Currency tax =
            RoundHasuu(mode, DivideToUnit(amountRate, __int128(100) * Currency::Scale + rate.units()));
        side.NUK = Sub(entry.KINGAKU, tax);
        side.ZEI = tax;
    } else if (entry.TAXCALCU == 1) {
        const Currency tax = RoundHasuu(mode, DivideToUnit(amountRate, __int128(100) * Currency::Scale));
        side.NUK = entry.KINGAKU;
        side.ZEI = tax;
        EnsureGrossFits(side);
    } else {
        side.NUK = entry.KINGAKU;
        side.ZEI = Currency();
    }
}

}  // namespace

Currency RoundHasuu(int mode, Currency amount) {
    switch (mode) {
    case 0: return amount.roundedToYen(YenRounding::Truncate);
    case 2: return amount.roundedToYen(YenRounding::Up);
    default: return amount.roundedToYen(YenRounding::HalfAwayFromZero);
    }
}

bool CalcSiwakeTax(const TSWKREC& entry, TSwkBalance& side) {
    TTaxCodeInfo info;
    TaxCodeInfo(side.TAXCODE, info);
    side.TAXUH = info.TAXUH;
    side.TAXDC = info.TAXDC;
    // The results are zeroed first, so a side that takes no branch that sets them does not keep
    // values from an earlier call.
    side.NUK = Currency();
    side.ZEI = Currency();
    side.RIT = Currency();
    try {
        // The rate is looked up by the side's rate key and the entry date.
        ComputeSide(entry, side, GetZeiRitu(side.ZeiRituKey, entry.HIZUKE));
    } catch (const TaxOverflow&) {
        ShowCommaMessage(QStringLiteral("仕訳の消費税額が計算できません。"), MessageKind::Error);
        return false;
    }
    return true;
}

bool CalcSiwakeTaxAll(TSWKREC& entry) {
    // This is set before the sides are computed, so both take the TAXCALCU 2 branch and carry no
    // tax.
    if (IsTokuteiShiireCode(entry.Debit.TAXCODE) || IsTokuteiShiireCode(entry.Credit.TAXCODE)) entry.TAXCALCU = 2;
    // Mode 0 truncates both entry amounts to whole yen before any tax is derived from them.
    entry.KINGAKU = RoundHasuu(0, entry.KINGAKU);
    entry.ZEIGAKU = RoundHasuu(0, entry.ZEIGAKU);
    if (!CalcSiwakeTax(entry, entry.Debit)) return false;
    if (!CalcSiwakeTax(entry, entry.Credit)) return false;

    const bool debitTaxed = entry.Debit.RIT > Currency();
    const bool creditTaxed = entry.Credit.RIT > Currency();
    // OLDRATE changes only when exactly one side is taxed, or both are taxed with the same key;
    // otherwise it keeps its previous value.
    if (debitTaxed && !creditTaxed) entry.OLDRATE = entry.Debit.ZeiRituKey;
    else if (creditTaxed && !debitTaxed) entry.OLDRATE = entry.Credit.ZeiRituKey;
    else if (debitTaxed && creditTaxed && entry.Debit.ZeiRituKey == entry.Credit.ZeiRituKey)
        entry.OLDRATE = entry.Debit.ZeiRituKey;

    if (entry.TAXCALCU == 1) {
        // Both totals were checked to be amounts when the sides were computed.
        const Currency debitTotal = entry.Debit.NUK + entry.Debit.ZEI;
        const Currency creditTotal = entry.Credit.NUK + entry.Credit.ZEI;
        // The side with the smaller gross amount takes the larger gross as its net with no tax, so
        // both sides balance. For example, debit 1000 + 100 against credit 1000 + 0 makes the
        // credit net 1100.
        if (debitTotal < creditTotal) {
            entry.Debit.NUK = creditTotal;
            entry.Debit.ZEI = Currency();
        } else if (creditTotal < debitTotal) {
            entry.Credit.NUK = debitTotal;
            entry.Credit.ZEI = Currency();
        }
    }
    // ZEIGAKU becomes the larger of the two sides' taxes.
    entry.ZEIGAKU = entry.Debit.ZEI > entry.Credit.ZEI ? entry.Debit.ZEI : entry.Credit.ZEI;
    return true;
}
