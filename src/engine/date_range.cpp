#include "engine/date_range.h"

#include <algorithm>
#include <cmath>

DateTime clampToDateRange(DateTime moment)
{
    constexpr DateTime firstDay = firstDateTimeDay;
    constexpr DateTime lastDay = lastDateTimeDay;
    if (std::isnan(moment)) {
        return firstDay;
    }
    return std::clamp(moment, firstDay, lastDay);
}

double toLinearDays(DateTime moment)
{
    if (moment >= 0) {
        return moment;
    }
    const double whole = std::trunc(moment);
    return whole - (moment - whole);
}
