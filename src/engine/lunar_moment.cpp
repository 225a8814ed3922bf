#include "engine/lunar_moment.h"

#include <cmath>

#include "engine/date_range.h"

namespace {

// 1899-12-30 00:00 as a local Julian day, and its civil day.
constexpr double dateTimeEpoch = 2415018.5;
constexpr lunarcal::CivilDay dateTimeEpochDay = 2415019;

// The first and the day after the last day a DateTime may hold.
constexpr double firstDay = -657434.0;    // 0100-01-01
constexpr double endOfLastDay = 2958466.0;  // 10000-01-01

}  // namespace

std::optional<lunarcal::LocalJulianDay> localJulianDayOf(DateTime moment)
{
    const double days = toLinearDays(moment);
    if (!(days >= firstDay && days < endOfLastDay)) {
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

DateTime dateTimeOfDay(lunarcal::CivilDay day)
{
    return static_cast<DateTime>(day - dateTimeEpochDay);
}
