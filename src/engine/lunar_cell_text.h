#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/lunar_date.h"

// What a month cell says of its day below the day number.
struct LunarCellText {
    DateTime cellDate = 0;
    LunarDate cellLunar;
    // 正 .. 腊, the name of cellLunar's month without a leap mark.
    std::string cellLunarMonthName;
    // The term, the lunar and the Gregorian festival of the day, each empty
    // when the day has none. The last day of the lunar year has the lunar
    // festival 除夕.
    std::string cellSolarTerm;
    std::string cellLunarFestival;
    std::string cellGregorianFestival;
    // The text shown: the lunar day name, replaced on special days. From
    // weakest to strongest: day name, Gregorian festival, month-start text
    // (正月小, 冬月大, 闰二月), solar term, lunar festival.
    std::string cellText;
};

// The days whose cells have a lunar text. The window and its sheets give one
// from 1881-01-30, the new-year day of lunar year 1881, to 2060-12-31; the
// terminal on every day the lunar calendar service converts. Both take the
// lunar date from the service, so where both give a text it is the same.
enum class LunarTextYears { From1881To2060, EveryYear };

// The cell text of day `day` of month `month` of `year`, its lunar date from
// the lunar calendar service; empty for a day outside `years`. Fields outside
// their range are limited first, as makeDateTime does.
std::optional<LunarCellText> lunarCellText(std::int32_t year, std::int32_t month, std::int32_t day,
                                           LunarTextYears years = LunarTextYears::From1881To2060);

// The shown text alone; the empty text outside `years`.
std::string lunarCellTextOf(std::int32_t year, std::int32_t month, std::int32_t day,
                            LunarTextYears years = LunarTextYears::From1881To2060);
