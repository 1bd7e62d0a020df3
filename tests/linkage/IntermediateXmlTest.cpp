#include "linkage/IntermediateXml.h"

#include <gtest/gtest.h>

namespace {

TEST(IntermediateXml, TextForms) {
    const struct {
        int64_t units;
        const char* text;
    } amounts[] = {
        {0, ""},
        {4999, ""},                      // below half a yen rounds to zero: no text
        {5000, "1"},                     // half a yen away from zero
        {-5000, "-1"},
        {12345670000, "1234567"},        // no separators
        {-98765432100000, "-9876543210"},
    };
    for (const auto& a : amounts)
        EXPECT_EQ(IntermediateXml::AmountText(Currency::fromUnits(a.units)), QString::fromLatin1(a.text)) << a.units;

    const QDate date(2009, 4, 1);
    EXPECT_EQ(IntermediateXml::BasicDateText(date), QStringLiteral("20090401"));
    EXPECT_EQ(IntermediateXml::IsoDateText(date), QStringLiteral("2009-04-01"));
}

}  // namespace
