#include "engine/gregorian_festival.h"

#include <array>

namespace {

struct FixedDateFestival {
    std::int32_t month;
    std::int32_t day;
    std::string_view name;
};

constexpr std::array<FixedDateFestival, 16> fixedDateFestivals{{
    {1, 1, "元旦"},
    {2, 14, "情人节"},
    {3, 8, "妇女节"},
    {3, 12, "植树节"},
    {3, 15, "权益日"},
    {4, 1, "愚人节"},
    {5, 1, "劳动节"},
    {5, 4, "青年节"},
    {6, 1, "儿童节"},
    {7, 1, "建党日"},
    {8, 1, "建军节"},
    {9, 10, "教师节"},
    {10, 1, "国庆节"},
    {10, 13, "少先队"},
    {11, 1, "万圣节"},
    {12, 25, "圣诞节"},
}};

// The n-th given weekday of a month falls on one of seven days.
struct WeekdayFestival {
    std::int32_t month;
    std::int32_t firstDay;
    std::int32_t lastDay;
    std::int32_t weekday; // 1 = Sunday
    std::string_view name;
};

constexpr std::int32_t sunday = 1;
constexpr std::int32_t thursday = 5;

constexpr std::array<WeekdayFestival, 3> weekdayFestivals{{
    {5, 8, 14, sunday, "母亲节"},
    {6, 15, 21, sunday, "父亲节"},
    {11, 22, 28, thursday, "感恩节"},
}};

} // namespace

std::string_view gregorianFestivalName(std::int32_t month, std::int32_t day, std::int32_t weekday)
{
    for (const FixedDateFestival& festival : fixedDateFestivals) {
        if (festival.month == month && festival.day == day) {
            return festival.name;
        }
    }
    for (const WeekdayFestival& festival : weekdayFestivals) {
        if (festival.month == month && day >= festival.firstDay && day <= festival.lastDay
            && festival.weekday == weekday) {
            return festival.name;
        }
    }
    return {};
}
