#include "engine/date_time_days.h"

#include <chrono>

#include "engine/date_time_parts.h"

std::int32_t weekdayOf(DateTime moment)
{
    constexpr std::chrono::sys_days dayZero{std::chrono::year{1899} / 12 / 30};
    const std::chrono::weekday weekday{dayZero + std::chrono::days{dayNumberOf(moment)}};
    return static_cast<std::int32_t>(weekday.c_encoding()) + 1;
}

std::int32_t wholeDaysBetween(DateTime from, DateTime to)
{
    return dayNumberOf(to) - dayNumberOf(from);
}
