#pragma once

#include <cstdint>

// A real read as an integer truncates toward zero. Values beyond the 32-bit
// range saturate and NaN reads as 0, so no conversion is ever undefined.
std::int32_t truncateToInt32(double value);
