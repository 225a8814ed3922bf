#pragma once

#include <cstdint>
#include <string>

// The name of a lunar day as the month cells and the detail panel write it:
// 初一 .. 初十, 十一 .. 十九, 廿十 (not 二十), 廿一 .. 廿九, 三十. Built from the
// simplified numeral of the day and its last character; a number outside 1..29
// keeps its plain numeral (30 三十, 31 三十一).
std::string lunarDayName(std::int32_t day);
