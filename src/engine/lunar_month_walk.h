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
// The row of 2055 ends a day before the next row's new year; a day that the
// months of a row do not reach continues the row's last month (2056-02-14 is
// day 30 of month 12 of 2055). A row without months gives month 0.
LunarMonthDay findLunarMonthDay(const LunarYearRow& row, std::int32_t dayOfYear);
