#pragma once

#include <cstdint>
#include <string_view>

#include "core/date_time.h"

// A row of LunarYearTable: "YYYYMMDD" of the lunar new-year day, then one code
// digit for each lunar month 1..12:
//   0: 29 days   1: 30 days
//   4: 29 days, then a leap month of 29   5: 29 days, then a leap month of 30
//   8: 30 days, then a leap month of 29   9: 30 days, then a leap month of 30

// 00:00 of the Gregorian date in the first eight characters. A short or
// malformed row gives the date its readable fields make (see makeDateTime).
DateTime rowNewYearDate(std::string_view row);

// The code digit of lunar month `month` (1..12); -1 when the row has none there.
std::int32_t lunarMonthCode(std::string_view row, std::int32_t month);
