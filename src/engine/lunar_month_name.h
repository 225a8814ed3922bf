#pragma once

#include <cstdint>

struct AppState;

// Sets cellLunarMonthName to the one-character name of lunar month 1..12
// (正 二 … 十 冬 腊), without a leap mark. Any other number leaves it as it was.
void lunarMonthNameOf(AppState& state, std::int32_t month);
