#pragma once

// The compiled-in tables of the calendar, filled once at start-up and read
// only after that: the month branches, the day officers with their advice,
// the lunar years, and the mansions with their flags and verses. Every table
// is numbered from 1.

#include "core/fixed_table.h"

#include <cstdint>
#include <string>

using TextTable12 = FixedTable<std::string, 12>;
using TextTable28 = FixedTable<std::string, 28>;
// One row for each lunar year the month cells cover, in order; the years
// themselves are read from the rows.
using LunarYearRows = FixedTable<std::string, 180>;

struct CalendarTables {
    TextTable12 MonthBranchTable;
    TextTable12 DayOfficerTable;
    TextTable12 OfficerAdviceTable;
    LunarYearRows LunarYearTable;
    TextTable28 MansionTable;
    FixedTable<std::int32_t, 28> MansionGoodFlags;
    TextTable28 MansionVerseTable;
};
