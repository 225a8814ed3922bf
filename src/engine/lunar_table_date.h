#pragma once

// The lunar date of a day by LunarYearTable, the almanac the month cells show.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/calendar_tables.h"
#include "core/date_time.h"
#include "core/lunar_date.h"

// The years and days the table covers, read from the table itself: its first
// row's year and new-year day, and as many years on as it has rows. A day is
// looked up in the row of its Gregorian year or of the year before, so the
// days run to 31 December of the last row's year; the last row's months that
// run on into the next January are not reached.
struct LunarTableRange {
    std::int32_t firstYear = 0;
    std::int32_t lastYear = 0;
    DateTime firstDay = 0;
    DateTime lastDay = 0;
};

LunarTableRange lunarTableRange(const LunarYearRows& table);

// The range of `rowCount` rows, the first of them `firstRow`.
LunarTableRange lunarTableRange(std::string_view firstRow, std::int32_t rowCount);

struct LunarTableDate {
    LunarDate date;
    std::int32_t monthLength = 0;
};

// The lunar date of the day of `day`, with the length of its month; empty
// for a day outside the table's range.
std::optional<LunarTableDate> lunarTableDateOf(const LunarYearRows& table, DateTime day);

// The same by the rows themselves, in table order; empty without rows.
std::optional<LunarTableDate> lunarTableDateOf(std::span<const std::string_view> rows, DateTime day);
