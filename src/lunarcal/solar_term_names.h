#pragma once

#include <cstdint>
#include <string>

namespace lunarcal {

// The 24 solar terms in the order of a Gregorian year's numbering: 1 立春,
// 2 雨水 .. 22 冬至 fall in February..December, 23 小寒 and 24 大寒 in January.
// Odd numbers are the month-opening terms (节), even numbers the principal
// terms (中气).
constexpr std::int32_t solarTermCount = 24;

// The name of term `n`, or the empty text when n is outside 1..24.
std::string solarTermNameOf(std::int32_t n);

}  // namespace lunarcal
