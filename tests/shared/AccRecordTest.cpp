/*
 * Checks the defaults of the company record and the shared settings. Host hooks left unset are
 * skipped with an empty answer, while set ones are called with their arguments. The edition number
 * swaps some list colours.
 */
#include "shared/AccRecord.h"
#include "shared/AppConstants.h"
#include "shared/HostHooks.h"

#include <gtest/gtest.h>

namespace {

TEST(AccRecord, CompanyRecordStartsEmpty) {
    const TACCINF fresh;
    EXPECT_EQ(fresh.DATATYPE, 0);
    EXPECT_TRUE(fresh.SHOUGOU.isEmpty());
    EXPECT_TRUE(fresh.KISHU.isNull());
    EXPECT_TRUE(fresh.OLD_TAX_RATE[4].isZero());
    EXPECT_EQ(fresh.UseTaxRate[4], 0);
    EXPECT_TRUE(SystemDef.ProgramVersion.isEmpty());
}

TEST(HostHooks, UnsetHooksAreSkippedAndSetHooksAnswer) {
    // Each wrapper answers with no value, or with false, while its hook is unset.
    EXPECT_FALSE(CallMenuHost(10, QString()).has_value());
    EXPECT_FALSE(CallStartModule(QStringLiteral("KvDataSenkaku"), 1, QString()).has_value());
    EXPECT_FALSE(CallDataCheck(QString(), QStringLiteral("/data"), 1).has_value());
    EXPECT_FALSE(CallMenuReload(1));
    EXPECT_FALSE(CallMenuStatusText(1, QString(), 0, QString()));

    QStringList calls;
    MenuHostProc = [&](int code, const QString& text) {
        calls << QStringLiteral("menu %1 %2").arg(code).arg(text);
        return 3;
    };
    DataCheckProc = [&](const QString& host, const QString& folder, quint8 quiet, QVariant& result) {
        calls << QStringLiteral("check %1 %2 %3").arg(host, folder).arg(quiet);
        result = QStringLiteral("1");
    };
    EXPECT_EQ(CallMenuHost(11, QStringLiteral("SelvoraMenu")), 3);
    // The hook's QVariant result "1" comes back as the integer 1.
    EXPECT_EQ(CallDataCheck(QStringLiteral("srv"), QStringLiteral("/data"), 1), 1);
    EXPECT_EQ(calls, QStringList({QStringLiteral("menu 11 SelvoraMenu"), QStringLiteral("check srv /data 1")}));
    // The hooks are shared globals, so they are cleared before other tests run.
    MenuHostProc = nullptr;
    DataCheckProc = nullptr;
    EXPECT_FALSE(CallMenuHost(10, QString()).has_value());
}

TEST(AppConstants, FederationEditionReplacesThreeListColours) {
    const int client2 = DefClientColor2, total = DefTotalColor, active = DefActiveColor;
    // Edition 0 keeps the base colours; edition 2 replaces three of them and leaves the first
    // client colour unchanged.
    ApplyEditionDefaultColours(0);
    EXPECT_EQ(DefClientColor2, 0xE1F0FF);
    EXPECT_EQ(DefTotalColor, 0x8EC7FF);
    ApplyEditionDefaultColours(2);
    EXPECT_EQ(DefClientColor2, 15925230);
    EXPECT_EQ(DefTotalColor, 14090184);
    EXPECT_EQ(DefActiveColor, 32768);
    EXPECT_EQ(DefClientColor1, 0xFFFFFF);
    // The colours are globals, so the three saved values are put back.
    DefClientColor2 = client2;
    DefTotalColor = total;
    DefActiveColor = active;
}

}  // namespace
