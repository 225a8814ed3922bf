#pragma once

#include <span>
#include <string_view>

struct CalendarTables;

// Fills LunarYearTable with the rows of the lunar years 1881 .. 2060, the
// first year in entry 1.
void buildLunarYearTable(CalendarTables& tables);

// The same rows as they are compiled in, for a reader that needs no table of
// its own.
std::span<const std::string_view> lunarYearRowTexts();
