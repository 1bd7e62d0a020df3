#pragma once

#include <QString>

// The consumption-tax settings of the opened company that the tax rules read;
// the company record loader fills them when a company database is opened.
struct TCompanyTaxSettings {
    int TAXKANNI = 0;    // 1 simplified taxation, 0 general taxation
    int TAXJIGYOU = 0;   // business category under simplified taxation, 1-6
    int TAXU_HASUU = 0;  // fraction mode of sales tax
    int TAXH_HASUU = 0;  // fraction mode of purchase tax
    QString KaribaraiUserCode;  // user code of 仮払消費税
    QString KariukeUserCode;    // user code of 仮受消費税
    QString SyokutiUserCode;    // user code of 諸口
};
