#include <cmath>
#include <limits>

#include "lunarcal/angle_crossing.h"
#include "lunarcal/angles.h"
#include "lunarcal/astronomy.h"
#include "lunarcal/nutation.h"
#include "lunarcal/solar_position.h"
#include "lunarcal/time_scales.h"

namespace lunarcal {
namespace {

constexpr int termsPerYear = 24;
// 小寒, the first term of a calendar year, falls about 4.8 days after 1 January;
// the terms follow each other every 15.22 days on average. The guess is within
// three days of the term for every year 0..10000, well inside the half year that
// the search needs.
constexpr double firstTermDayOfYear = 4.8;
constexpr double daysBetweenTerms = 365.2422 / termsPerYear;

double targetLongitude(int n)
{
    return normalizedAngle((315.0 + 15.0 * (n - 1)) * radiansPerDegree);
}

// Terms counted from 小寒 (n = 23) as 0.
int orderInCalendarYear(int n)
{
    return (n + 1) % termsPerYear;
}

}  // namespace

LocalJulianDay solarTermMoment(int year, int n)
{
    if (n < 1 || n > termsPerYear || year < earliestTermYear || year > latestTermYear) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double guess = terrestrialTimeFromLocal(julianDayFromCivil(year, 1, 1)) + firstTermDayOfYear +
                         daysBetweenTerms * orderInCalendarYear(n);
    // Nutation moves little in the days between guess and term (under 0.5"), so the
    // coarse model takes the equinox correction once, at the guess.
    const double correction = equinoxCorrection(guess);
    const auto coarse = [correction](double t) {
        const ValueAndRate mean = coarseSolarLongitude(t);
        return ValueAndRate{mean.value + correction, mean.rate};
    };
    const double moment = findAngleCrossing(guess, targetLongitude(n), coarse, apparentSolarLongitude);
    return localFromTerrestrialTime(moment);
}

}  // namespace lunarcal
