#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/calendar_tables.h"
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

// The cell text of day `day` of month `month` of `year`, the lunar date taken
// from LunarYearTable. Empty for a day outside the table's range (see
// lunarTableRange; 1881-01-30 .. 2060-12-31).
std::optional<LunarCellText> lunarCellText(const LunarYearRows& table, std::int32_t year, std::int32_t month,
                                           std::int32_t day);

// Whether a lunar date could be the last of its year, which only the next
// day's date tells: the 29th or 30th of 腊月 or of a leap 腊月.
bool mayEndLunarYear(const LunarDate& lunar);

// The cell text of `date`, whose lunar date is `lunar`, in a lunar month of
// `monthLength` days; the length is read on the month's first day only.
// `newYearsEve` says whether it is the last day of its lunar year.
LunarCellText lunarCellTextOn(DateTime date, const LunarDate& lunar, std::int32_t monthLength, bool newYearsEve);

// The shown text alone; the empty text outside the table's range.
std::string lunarCellTextOf(const LunarYearRows& table, std::int32_t year, std::int32_t month, std::int32_t day);
