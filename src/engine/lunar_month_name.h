#pragma once

#include <cstdint>
#include <string_view>

// The one-character name of lunar month 1..12 (正 二 … 十 冬 腊), without a
// leap mark; the empty text for any other number.
std::string_view lunarMonthNameOf(std::int32_t month);
