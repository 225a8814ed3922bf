#pragma once

#include <cstdint>
#include <string>

// The name of the solar term that falls on the given lunar date, or the empty
// text when none does.
std::string solarTermName(std::int32_t lunarYear, std::int32_t month, std::int32_t day, bool isLeap);
