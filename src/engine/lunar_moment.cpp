#include "engine/lunar_moment.h"

#include <cmath>

#include "engine/date_time_parts.h"

namespace {

// 1899-12-30 00:00 as a local Julian day: civil days begin half a Julian day
// before their number.
constexpr double dateTimeEpoch = dateTimeEpochDay - 0.5;

// 10000-01-01 00:00, the first moment past the last day.
constexpr double endOfLastDay = lastDateTimeDay + 1.0;

}  // namespace

std::optional<lunarcal::LocalJulianDay> localJulianDayOf(DateTime moment)
{
    const double days = toLinearDays(moment);
    if (!(days >= firstDateTimeDay && days < endOfLastDay)) {
        return std::nullopt;
    }
    return days + dateTimeEpoch;
}

DateTime dateTimeOf(lunarcal::LocalJulianDay moment)
{
    const double days = moment - dateTimeEpoch;
    if (days >= 0.0) {
        return days;
    }
    const double whole = std::floor(days);
    return whole - (days - whole);
}

