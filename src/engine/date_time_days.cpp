#include "engine/date_time_days.h"

#include "engine/date_time_parts.h"
#include "engine/lunar_moment.h"

std::int32_t weekdayOf(DateTime moment)
{
    // Julian Day Number 0 was a Monday, so a civil day one past a multiple of
    // seven is a Sunday; every civil day a DateTime names is positive.
    constexpr std::int32_t daysPerWeek = 7;
    return (dateTimeEpochDay + dayNumberOf(moment) + 1) % daysPerWeek + 1;
}

std::int32_t wholeDaysBetween(DateTime from, DateTime to)
{
    return dayNumberOf(to) - dayNumberOf(from);
}
