#pragma once

#include <cstdint>
#include <string>

// The number in simplified Chinese numerals: 5 五, 10 十, 21 二十一, 30 三十,
// 105 一百零五, 0 零; a negative number is preceded by 负.
std::string chineseNumerals(std::int32_t number);
