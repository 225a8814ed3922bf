#pragma once

#include <cstdint>

#include "engine/lunar_year_row.h"

// Where a day of a lunar year lies among the months of its row.
struct LunarMonthDay {
    std::int32_t month = 0;
    std::int32_t day = 0;
    bool isLeap = false;
    std::int32_t monthLength = 0;

    friend bool operator==(const LunarMonthDay&, const LunarMonthDay&) = default;
};

// Day `dayOfYear` of the lunar year of `row`, the new-year day being day 1.
// A day that the months of the row do not reach (a row whose months end
// before the next row's new year) continues the row's last month. A row
// without months gives month 0.
LunarMonthDay findLunarMonthDay(const LunarYearRow& row, std::int32_t dayOfYear);
