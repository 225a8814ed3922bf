#pragma once

#include <cstdint>
#include <string_view>

// The festival of a lunar month and day, or the empty text. A leap month keeps
// the festivals of its regular month (the fifth day of a leap fifth month is
// 端午节 too), so the leap flag plays no part.
std::string_view lunarFestivalName(std::int32_t month, std::int32_t day);
