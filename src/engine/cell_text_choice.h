#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What a month cell could say of its day, each empty when the day has none.
struct CellTextCandidates {
    std::string dayName;
    std::string_view gregorianFestival;
    std::string monthStart;
    std::string solarTerm;
    std::string_view lunarFestival;
};

// The one the cell shows, from the strongest: lunar festival, solar term,
// month start, Gregorian festival, day name.
std::string chooseCellText(const CellTextCandidates& candidates);

// The text of a lunar month's first day: the month's name and 小 for 29 days,
// 大 for 30 (正月小, 冬月大). A leap month's begins with 闰, so that the two
// months of one name can be told apart, and drops 大 or 小 (闰二月): a cell has
// room for three characters beside its officer and mansion column.
std::string monthStartText(std::string_view monthName, std::int32_t monthLength, bool isLeap);
