#include "engine/lunar_festival.h"

#include <array>

namespace {

constexpr std::array<LunarFestival, 8> festivals{{
    {1, 1, "春节"},
    {1, 15, "元宵节"},
    {2, 2, "二月二"},
    {5, 5, "端午节"},
    {7, 7, "七巧节"},
    {8, 15, "中秋节"},
    {9, 9, "重阳节"},
    {12, 8, "腊八节"},
}};

} // namespace

std::span<const LunarFestival> lunarFestivals()
{
    return festivals;
}

std::string_view lunarFestivalName(std::int32_t month, std::int32_t day)
{
    for (const LunarFestival& festival : festivals) {
        if (festival.month == month && festival.day == day) {
            return festival.name;
        }
    }
    return {};
}
