#pragma once

#include "accounting/SwkRec.h"
#include "platform/Currency.h"

// The consumption tax of a journal entry, and the whole-yen rounding by the
// company's fraction modes.

// The amount brought to whole yen: mode 0 toward zero, 2 up (away from zero, for
// negative amounts too), any other mode half away from zero.
Currency RoundHasuu(int mode, Currency amount);

// Computes NUK, ZEI and RIT of one side of the entry (and its TAXUH and TAXDC
// from TAXCODE). An automatic tax is KINGAKU × rate ÷ (100 + rate) (tax included)
// or KINGAKU × rate ÷ 100 (tax excluded), exact to the ten-thousandth of a yen
// and then rounded by the company's fraction mode of the side (AccInf.TAXU_HASUU
// for sales-type codes, TAXH_HASUU otherwise). False after an error message when the amounts
// cannot be computed.
bool CalcSiwakeTax(const TSWKREC& entry, TSwkBalance& side);

// Computes both sides and settles the entry: KINGAKU and ZEIGAKU to whole yen, no
// tax for entries with a specified-taxable-purchase code (TAXCALCU 2), the rate
// key from the taxed side(s), with tax excluded the untaxed side carrying the
// gross amount, ZEIGAKU the larger side's tax. True when both sides were computed.
bool CalcSiwakeTaxAll(TSWKREC& entry);
