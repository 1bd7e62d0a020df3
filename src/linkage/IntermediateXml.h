#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>

#include <array>

// The vocabulary of the intermediate file that 法人税のMarvex imports: every
// element and attribute name, the fixed codes and the text forms, in one place.
namespace IntermediateXml {

// Document
inline const QString DocVersion = QStringLiteral("1.0");
inline const QString DocEncoding = QStringLiteral("Shift_JIS");
inline const QString Report = QStringLiteral("REPORT");
inline const QString System = QStringLiteral("SYSTEM");
inline const QString Basic = QStringLiteral("BASIC");
inline const QString Data = QStringLiteral("DATA");

// SYSTEM, in document order
inline const QString GyoumuPrefix = QStringLiteral("GYOUMUPREFIX");
inline const QString Version = QStringLiteral("VERSION");
inline const QString FunctionId = QStringLiteral("FUNCTIONID");
inline const QString ConnectedProgramVer = QStringLiteral("CONNECTEDPROGRAMVER");
inline const QString ProgramName = QStringLiteral("PROGRAMNAME");
inline const QString ProgramVer = QStringLiteral("PROGRAMVER");

// BASIC, in document order
inline const QString KomonsakiName = QStringLiteral("KOMONSAKINAME");
inline const QString JigyouNendoFrom = QStringLiteral("JIGYOUNENDOFROM");
inline const QString JigyouNendoTo = QStringLiteral("JIGYOUNENDOTO");
inline const QString Pattern = QStringLiteral("PATTERN");

// The elements under PATTERN with their fixed codes as attributes, in order.
// Depth 1 is a child of PATTERN, depth 2 a child of the latest depth-1 element.
struct PatternCode {
    const char* name = nullptr;  // null: no further pair
    const char* code = nullptr;
};
struct PatternElement {
    int depth;
    const char* name;
    std::array<PatternCode, 3> codes;
};
inline constexpr PatternElement PatternElements[] = {
    {1, "BS", {}},
    {2, "CA", {{{"Doubtful", "A2"}}}},
    {2, "PPE", {{{"DepImp", "B6"}}}},
    {2, "IOA", {{{"Doubtful", "C2"}, {"DepImp", "D6"}}}},
    {1, "PL", {{{"Sales", "E3"}, {"Cos", "F1"}, {"Sga", "G1"}}}},
};

// DATA sections, in document order
inline const QString BalanceSheet = QStringLiteral("BalanceSheet");
inline const QString IncomeStatement = QStringLiteral("IncomeStatement");
inline const QString ScheduleCostGoodsManufactured = QStringLiteral("ScheduleCostGoodsManufactured");
inline const QString StatementChangesNetAssets = QStringLiteral("StatementChangesNetAssets");
inline const QString ListNotesNonConsolidated = QStringLiteral("ListNotesNonConsolidated");
inline const QString StatementAppropriationRetainedEarnings = QStringLiteral("StatementAppropriationRetainedEarnings");

// Statement rows: a group is an element of its group name with Label and,
// when not empty, Amount; an item is an Item element with Label and the amount as text.
inline const QString Item = QStringLiteral("Item");
inline const QString Label = QStringLiteral("Label");
inline const QString Amount = QStringLiteral("Amount");

struct GroupName {
    const char* name;
    bool written;  // false: part of the format, never produced by this program
};
inline constexpr GroupName BalanceSheetGroups[] = {
    {"Assets", true},
    {"Liabilities", true},
    {"NetAssets", true},
    {"CurrentAssets", true},
    {"NoncurrentAssets", true},
    {"DeferredAssets", true},
    {"CurrentLiabilities", true},
    {"NoncurrentLiabilities", true},
    {"ReservesUnderTheSpecialLaws1", false},
    {"ReservesUnderTheSpecialLaws2", true},
    {"PropertyPlantAndEquipment", true},
    {"IntangibleAssets", true},
    {"InvestmentsAndOtherAssets", true},
};
inline constexpr GroupName IncomeStatementGroups[] = {
    {"NetSales", true},
    {"CostOfSales", true},
    {"GrossProfit", true},
    {"OperatingGrossProfit", false},
    {"SellingGeneralAndAdministrativeExpenses", true},
    {"OperatingIncome", true},
    {"NonOperatingIncome", true},
    {"NonOperatingExpenses", true},
    {"OrdinaryIncome", true},
    {"ExtraordinaryIncome", true},
    {"ExtraordinaryLoss", true},
    {"IncomeBeforeDividendsDistributionFromSilentPartnershipIncomeTaxes", false},
    {"DividendsDistributionFromSilentPartnership", false},
    {"IncomeBeforeIncomeTaxes", true},
    {"IncomeTaxes", true},
    {"MinorityInterestsInIncome", false},
    {"NetIncome", true},
};
inline constexpr GroupName CostReportGroups[] = {
    {"CostGoodsPurchased", false},
    {"MaterialCost", true},
    {"LaborCost", true},
    {"FuelGreaseCost", false},
    {"RepairsExpenseTransportation", false},
    {"SubcontractCost", true},
    {"OverheadExpenses", true},
    {"TotalProductionCostUtilized", false},
    {"WorkProcessBeginningInventories", true},
    {"TransferFromOtherAccounts", false},
    {"SubtotalScheduleCostGoodsManufactured", false},
    {"WorkProcessClosingInventories", true},
    {"TransferOtherAccounts", false},
    {"CostFinishedGoods", false},
};

// Statement of changes in net assets
inline const QString Select = QStringLiteral("Select");
inline const QString ChangesNetAssetsItem = QStringLiteral("ChangesNetAssetsItem");
inline const QString AccountList = QStringLiteral("AccountList");
inline const QString BalanceEndPreviousPeriod = QStringLiteral("BalanceEndPreviousPeriod");
inline const QString ChangesItemsDuringPeriod = QStringLiteral("ChangesItemsDuringPeriod");
inline const QString TotalChangesItemsDuringPeriod = QStringLiteral("TotalChangesItemsDuringPeriod");
inline const QString ChangesItem = QStringLiteral("ChangesItem");
inline const QString Reason = QStringLiteral("Reason");
inline const QString BalanceEndCurrentPeriod = QStringLiteral("BalanceEndCurrentPeriod");

// Appropriation statement (the elements this program writes)
inline const QString StatementTitle = QStringLiteral("StatementTitle");
inline const QString AgmApprovalDate = QStringLiteral("StatementAppropriationRetainedEarningsAGMApprovalDate");
inline const QString AppropriationAbstract =
    QStringLiteral("AppropriationUnappropriatedRetainedEarningsEndYearAbstract");
inline const QString UnappropriatedRetainedEarningsEndYear = QStringLiteral("UnappropriatedRetainedEarningsEndYear");
inline const QString DispositionDeficit = QStringLiteral("DispositionDeficit");
inline const QString ReversalVoluntaryReserve = QStringLiteral("ReversalVoluntaryReserve");
inline const QString Appropriations = QStringLiteral("Appropriations");
inline const QString NotesAbstract = QStringLiteral("StatementAppropriationRetainedEarningsNotesAbstract");
inline const QString DirectorsReportAbstract = QStringLiteral("DirectorsReportAbstract");
inline const QString DirectorsReportingDate = QStringLiteral("DirectorsReportingDate");
inline const QString Directors = QStringLiteral("Directors");
inline const QString DirectorTitle = QStringLiteral("DirectorTitle");
inline const QString DirectorName = QStringLiteral("DirectorName");
inline const QString AuditorsReportAbstract = QStringLiteral("AuditorsReportAbstract");
inline const QString AuditorsReportingDate = QStringLiteral("AuditorsReportingDate");
inline const QString Auditors = QStringLiteral("Auditors");
inline const QString AuditorTitle = QStringLiteral("AuditorTitle");
inline const QString AuditorName = QStringLiteral("AuditorName");

// Notes: a value is written as Line elements.
inline const QString Line = QStringLiteral("Line");

// Text forms
// Whole yen, rounded half away from zero, without separators; zero is the empty text.
QString AmountText(Currency amount);
// "yyyymmdd", the form of BASIC.
QString BasicDateText(const QDate& date);
// "yyyy-mm-dd", the form of the appropriation statement and the notes.
QString IsoDateText(const QDate& date);

}  // namespace IntermediateXml
