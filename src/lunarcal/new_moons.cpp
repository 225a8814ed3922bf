#include <cmath>
#include <limits>

#include "lunarcal/angle_crossing.h"
#include "lunarcal/angles.h"
#include "lunarcal/astronomy.h"
#include "lunarcal/lunar_position.h"
#include "lunarcal/solar_position.h"
#include "lunarcal/time_scales.h"

namespace lunarcal {
namespace {

constexpr double meanSynodicMonth = 29.530588861;
// Within this angle of a new moon (about 70 minutes of time) the coarse model
// cannot be trusted to tell whether the new moon is just before or just after a
// moment, and the precise theory decides. The coarse elongation is within 30" of
// the precise one near the present and within 600" (0.003 rad) at years 0 and
// 10000.
constexpr double nearNewMoonElongation = 0.01;
// A new moon this close before the moment (days, 0.09 s: below the accuracy of the
// theory) counts as at the moment, so that a moment this function returned finds
// itself again despite the rounding of the TT and back conversions.
constexpr double sameMomentTolerance = 1e-6;

// Moon minus Sun, the coarse model: both of the mean equinox, as nutation cancels.
ValueAndRate coarseElongation(double julianDayTT)
{
    const ValueAndRate moon = coarseLunarLongitude(julianDayTT);
    const ValueAndRate sun = coarseSolarLongitude(julianDayTT);
    return {moon.value - sun.value, moon.rate - sun.rate};
}

double preciseElongation(double julianDayTT)
{
    return lunarLongitudeOfMeanEquinox(julianDayTT) - solarLongitudeOfMeanEquinox(julianDayTT);
}

double newMoonNear(double julianDayTT)
{
    return findAngleCrossing(julianDayTT, 0.0, coarseElongation, preciseElongation);
}

}  // namespace

LocalJulianDay newMoonOnOrAfter(LocalJulianDay moment)
{
    if (!(moment >= earliestNewMoonSearch && moment <= latestNewMoonSearch)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double start = terrestrialTimeFromLocal(moment);
    const ValueAndRate elongation = coarseElongation(start);
    const double sinceNewMoon = normalizedAngle(elongation.value);
    double newMoon;
    if (sinceNewMoon < nearNewMoonElongation || twoPi - sinceNewMoon < nearNewMoonElongation) {
        newMoon = newMoonNear(start);
        if (localFromTerrestrialTime(newMoon) < moment - sameMomentTolerance) {
            newMoon = newMoonNear(newMoon + meanSynodicMonth);
        }
    } else {
        // The rate varies by some 15 % over the month, so this guess is within about
        // four days of the new moon: far inside the half month the search allows.
        newMoon = newMoonNear(start + (twoPi - sinceNewMoon) / elongation.rate);
    }
    return localFromTerrestrialTime(newMoon);
}

}  // namespace lunarcal
