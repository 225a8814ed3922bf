#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A festival kept on a lunar month and day.
struct LunarFestival {
    std::int32_t month;
    std::int32_t day;
    std::string_view name;
};

// Every lunar festival, in the order of the year; the month cells and the
// iCalendar file both read this one list.
std::span<const LunarFestival> lunarFestivals();

// The festival of a lunar month and day, or the empty text. A leap month keeps
// the festivals of its regular month (the fifth day of a leap fifth month is
// 端午节 too), so the leap flag plays no part.
std::string_view lunarFestivalName(std::int32_t month, std::int32_t day);
