#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Where the fixed total lines of a trial balance stand. Code that addresses a
// total line goes through its line slot: Line[n] is the row of line slot n
// (1-45), 0 when the layout has no such line. Ordinary data have slot n at row n
// and account rows from row 51; medical data have their own layout.
struct TZanTotalTable {
    std::array<uint16_t, 46> Line{};  // index 0 unused
    uint16_t Appropriation = 0;       // the appropriation statement's line; none (0) in ordinary data
    int FirstAccountRow = 0;
    QString PlFirstCode;              // "4100": the first total code of the income statement
    // Codes of the total lines whose names the company record carries, in its
    // order: "5880", "5580", "5680", "5780", "5688", "5790".
    std::array<QString, 6> TotalNameCodes;
};

// The table of the opened data's layout.
extern TZanTotalTable ZanTotalTable;

// Sets the table to the medical or the ordinary layout; nothing else.
void InitZanTotalCodes(bool medical);
