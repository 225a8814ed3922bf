/*
 * Evaluates the Moon's position from the ELP/MPP02 tables. sumSeries gives the distance in km and
 * the periodic parts of longitude and latitude in arcseconds, which are added to a quartic mean
 * longitude in radians. The precise longitude is taken at the light-time-corrected instant on the
 * J2000 ecliptic and rotated to the ecliptic of date. The coarse one adds general precession
 * instead and also returns a rate.
 */
#include "lunarcal/lunar_position.h"

#include <span>

#include "lunarcal/angles.h"
#include "lunarcal/nutation.h"
#include "lunarcal/precession.h"
#include "lunarcal/tables/elp_mpp02_moon.h"
#include "lunarcal/time_scales.h"

namespace lunarcal {
namespace {

constexpr double lightDaysPerKilometre = 1.0 / (299792.458 * 86400.0);

double centuriesFromJ2000(double julianDayTT)
{
    return (julianDayTT - julianDayJ2000) / daysPerJulianCentury;
}

ValueAndRate meanLongitude(double t)
{
    const std::span<const double> w(tables::moonMeanLongitude);
    // Value and its derivative in t, so the rate is per Julian century until coarseLunarLongitude
    // divides it.
    return {w[0] + t * (w[1] + t * (w[2] + t * (w[3] + t * w[4]))),
            w[1] + t * (2.0 * w[2] + t * (3.0 * w[3] + t * 4.0 * w[4]))};
}

}  // namespace

double lunarDistance(double julianDayTT)
{
    return sumSeries(tables::moonDistance, centuriesFromJ2000(julianDayTT));
}

// The series give the Moon on the ecliptic of J2000; the Sun's theory, and the
// calendar, work on the ecliptic of date.
double lunarLongitudeOfMeanEquinox(double julianDayTT)
{
    // A distance of about 384,000 km gives some 0.0000148 days, about 1.3 s earlier.
    const double emitted = julianDayTT - lunarDistance(julianDayTT) * lightDaysPerKilometre;
    const double t = centuriesFromJ2000(emitted);
    const double longitude = meanLongitude(t).value + sumSeries(tables::moonLongitude, t) * radiansPerArcsecond;
    const double latitude = sumSeries(tables::moonLatitude, t) * radiansPerArcsecond;
    const EclipticDirection j2000{longitude, latitude};
    // The rotation uses the time of observation, not the time of emission.
    return normalizedAngle(eclipticOfDateFromJ2000(j2000, julianDayTT).longitude);
}

double apparentLunarLongitude(double julianDayTT)
{
    return normalizedAngle(lunarLongitudeOfMeanEquinox(julianDayTT) + equinoxCorrection(julianDayTT));
}

ValueAndRate coarseLunarLongitude(double julianDayTT)
{
    const double t = centuriesFromJ2000(julianDayTT);
    const ValueAndRate mean = meanLongitude(t);
    const ValueAndRate periodic = sumLeadingTerms(tables::moonLongitude, tables::moonLongitudeCoarse, t);
    return {mean.value + periodic.value * radiansPerArcsecond + generalPrecessionInLongitude(julianDayTT),
            (mean.rate + periodic.rate * radiansPerArcsecond) / daysPerJulianCentury +
                generalPrecessionRate(julianDayTT)};
}

}  // namespace lunarcal
