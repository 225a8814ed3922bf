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

bool isNewYearsEve(const LunarDate& nextDay)
{
    return nextDay.month == 1 && nextDay.day == 1 && !nextDay.isLeap;
}

std::string_view lunarFestivalName(const LunarDate& lunar, bool newYearsEve)
{
    if (newYearsEve) {
        return newYearsEveName;
    }
    if (lunar.isLeap) {
        return {};
    }
    for (const LunarFestival& festival : festivals) {
        if (festival.month == lunar.month && festival.day == lunar.day) {
            return festival.name;
        }
    }
    return {};
}
