#pragma once

#include <cstdint>

// Days counted from 1899-12-30 00:00; the fraction is the time of day. Before
// 1899-12-30 the whole part counts backwards while the fraction still counts
// the time of day forwards (-1.25 is 1899-12-29 06:00).
using DateTime = double;

// The years and days a DateTime may name: 0100-01-01 .. 9999-12-31.
inline constexpr std::int32_t firstDateTimeYear = 100;
inline constexpr std::int32_t lastDateTimeYear = 9999;
inline constexpr std::int32_t firstDateTimeDay = -657434;
inline constexpr std::int32_t lastDateTimeDay = 2958465;
