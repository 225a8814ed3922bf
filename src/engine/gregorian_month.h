#pragma once

#include <cstdint>

// Days of a month of the proleptic Gregorian calendar; 0 for a month number
// outside 1..12, so that no caller counts days of a month that does not exist.
std::int32_t daysInMonth(std::int32_t year, std::int32_t month);
