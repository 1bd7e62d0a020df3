/*
 * Holds the single trial-balance layout table that other code reads, and switches it between the
 * ordinary and the medical layout. The codes are set once during static initialisation. Line,
 * Appropriation and FirstAccountRow stay zero until InitZanTotalCodes runs, so that call must come
 * before any total line is addressed.
 */
#include "accounting/ZanTotalCodes.h"

// The immediately called lambda fills in only the two kinds of code; the line rows keep their zero
// value here.
TZanTotalTable ZanTotalTable = [] {
    TZanTotalTable t;
    t.PlFirstCode = QStringLiteral("4100");
    t.TotalNameCodes = {QStringLiteral("5880"), QStringLiteral("5580"), QStringLiteral("5680"),
                        QStringLiteral("5780"), QStringLiteral("5688"), QStringLiteral("5790")};
    return t;
}();

namespace {

// Rows of line slots 1-45 in the medical layout (index 0 unused).
constexpr std::array<uint16_t, 46> MedicalLines = {
    0,                                                //
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,  // slots 1-13
    0,                                                // 14
    14, 15,                                           // 15, 16
    0,  0,                                            // 17, 18
    16,                                               // 19
    0,  0,                                            // 20, 21
    17,                                               // 22
    21, 22,                                           // 23, 24
    0,                                                // 25
    23, 24,                                           // 26, 27
    32,                                               // 28
    0,  0,  0,  0,  0,  0,  0,                        // 29-35
    32, 33,                                           // 36, 37
    42,                                               // 38
    43, 44, 45, 46, 47, 48,                           // 39-44
    0,                                                // 45
};

}  // namespace

void InitZanTotalCodes(bool medical) {
    if (medical) {
        // The whole medical array is copied, so slots that this layout lacks read 0. For example,
        // slot 15 maps to row 14 and slot 23 to row 21.
        ZanTotalTable.Line = MedicalLines;
        ZanTotalTable.Appropriation = 19;
        ZanTotalTable.FirstAccountRow = 61;
    } else {
        // This is the identity map; it also writes 0 into the unused index 0.
        for (uint16_t n = 0; n < ZanTotalTable.Line.size(); ++n) ZanTotalTable.Line[n] = n;
        ZanTotalTable.Appropriation = 0;
        ZanTotalTable.FirstAccountRow = 51;
    }
}
