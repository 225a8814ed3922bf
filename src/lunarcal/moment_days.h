#pragma once

#include <cmath>

#include "lunarcal/astronomy.h"
#include "lunarcal/civil_day.h"

namespace lunarcal {

// A local Julian day is a Julian day counted in UTC+8, so the civil day that
// holds a moment is the Julian Day Number of its value plus half a day.
// Moments beyond Julian days 0..10,000,000 (years -4713..22666) read as the
// nearer end, and NaN as day 0, so that every moment gives a day.
inline CivilDay civilDayOfMoment(LocalJulianDay moment)
{
    constexpr double lastDay = 10'000'000.0;
    const double day = std::floor(moment + 0.5);
    if (!(day >= 0.0)) {
        return 0;
    }
    return static_cast<CivilDay>(day > lastDay ? lastDay : day);
}

// 00:00 of the day.
inline LocalJulianDay startOfCivilDay(CivilDay day)
{
    return day - 0.5;
}

}  // namespace lunarcal
