#pragma once

#include "core/date_time.h"

#include <cstdint>
#include <string>
#include <string_view>

// The names the detail panel writes for a moment and its lunar date. Each is
// a pure lookup, so that the panel composes them and a test can check every
// case directly.

// The double hour (时辰) of hour 0..23: 23 and 0 子时, 1 and 2 丑时, .. 21 and
// 22 亥时. The empty text for any other hour, so that the caller can keep the
// name it had.
std::string_view doubleHourNameOf(std::int32_t hour);

// A year written as its four ASCII digits turned into the almanac's numerals,
// with the circle for zero: "2009" gives 二○○九, "1900" gives 一九○○. Only the
// centuries 19 and 20 are named; any other first pair of characters writes
// nothing, and a third or fourth character that is no digit writes nothing.
std::string chineseYearNumerals(std::string_view yearText);

// The lunar month as the panel names it: 1 正, 10 十, 11 冬, 12 腊, 2..9 their
// numerals; any other number its plain numeral (13 十三).
std::string lunarMonthLabelName(std::int32_t month);

// 星期日 .. 星期六, the weekday of the moment.
std::string_view weekdayName(DateTime moment);

// The term of the half-month holding day `day` of month `month` (1..12), the
// late half starting on the 16th: January 23 or 24, month m from February on
// 2m - 3 or 2m - 2 (15 February 1, 16 February 2, 31 December 22).
std::int32_t halfMonthTermNumber(std::int32_t month, std::int32_t day);
