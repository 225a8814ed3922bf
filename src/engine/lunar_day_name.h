#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The name of a lunar day as the month cells and the detail panel write it:
// 初一 .. 初十, 十一 .. 十九, 二十, 廿一 .. 廿九, 三十. 廿 already means twenty, so
// day 20 is 二十 as every almanac writes it. A number outside 1..30 keeps its
// plain numeral (31 三十一).
std::string lunarDayName(std::int32_t day);

// Whether a month cell's text (not empty) is something other than one of the thirty day
// names: a month start (正月小, 三月大, 闰二月), a solar term or a festival.
// The month shows these red, in the window and in the terminal alike.
bool isSpecialLunarText(std::string_view text);
