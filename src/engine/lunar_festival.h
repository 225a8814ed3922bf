#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/lunar_date.h"

// A festival kept on a lunar month and day.
struct LunarFestival {
    std::int32_t month;
    std::int32_t day;
    std::string_view name;
};

// Every lunar festival kept on a fixed month and day, in the order of the
// year; the month cells and the iCalendar file both read this one list.
std::span<const LunarFestival> lunarFestivals();

// The name of the last day of the lunar year, the eve of 正月初一.
inline constexpr std::string_view newYearsEveName = "除夕";

// Whether a day is the last of its lunar year, known by the lunar date of the
// day after it: 正月初一 of a regular month. (腊月 has 29 days or 30.)
bool isNewYearsEve(const LunarDate& nextDay);

// The festival of a lunar date, or the empty text: 除夕 on the year's last
// day, else the festival of its month and day. A festival comes once a year,
// in the regular month: the days of a leap month have none.
std::string_view lunarFestivalName(const LunarDate& lunar, bool newYearsEve);
