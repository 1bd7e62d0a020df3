/*
 * Text forms of the intermediate file's amounts and dates.
 */
#include "linkage/IntermediateXml.h"

namespace IntermediateXml {

QString AmountText(Currency amount) {
    const int64_t yen = amount.roundedToYen(YenRounding::HalfAwayFromZero).wholeYen();
    // For example, 1234.5 yen gives "1235", -0.5 gives "-1", and 0.4 rounds to 0 and so gives
    // empty text.
    return yen == 0 ? QString() : QString::number(yen);
}

// An invalid date gives empty text, as QDate::toString does.
QString BasicDateText(const QDate& date) { return date.toString(QStringLiteral("yyyyMMdd")); }

QString IsoDateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace IntermediateXml
