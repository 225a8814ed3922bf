/*
 * Computes the Sun's geocentric position from the VSOP87D Earth series in Julian millennia from
 * J2000. The heliocentric longitude plus π gives the geocentric one, then the FK5 correction and
 * an aberration scaled by 1 / R are applied. The equinox correction is added last for the apparent
 * longitude, and a coarse version with its rate feeds root finding.
 */
#include "lunarcal/solar_position.h"

#include <numbers>

#include "lunarcal/angles.h"
#include "lunarcal/nutation.h"
#include "lunarcal/tables/vsop87d_earth.h"
#include "lunarcal/time_scales.h"

namespace lunarcal {
namespace {

// VSOP87 longitudes differ from the FK5 system by this amount.
constexpr double fk5Correction = -0.09033 * radiansPerArcsecond;
// Annual aberration at 1 au; it scales as 1 / R.
constexpr double aberrationAtUnitDistance = -20.4898 * radiansPerArcsecond;

double millenniaFromJ2000(double julianDayTT)
{
    return (julianDayTT - julianDayJ2000) / daysPerJulianMillennium;
}

}  // namespace

double solarDistance(double julianDayTT)
{
    return sumSeries(tables::earthRadius, millenniaFromJ2000(julianDayTT));
}

double solarLongitudeOfMeanEquinox(double julianDayTT)
{
    const double tau = millenniaFromJ2000(julianDayTT);
    // Adding π turns the Earth's heliocentric longitude into the Sun's geocentric one.
    const double geometric = sumSeries(tables::earthLongitude, tau) + std::numbers::pi;
    // At R = 1.0167 au this gives about -20.15".
    const double aberration = aberrationAtUnitDistance / sumSeries(tables::earthRadius, tau);
    return normalizedAngle(geometric + fk5Correction + aberration);
}

double apparentSolarLongitude(double julianDayTT)
{
    // The equinox correction brings in the nutation that the mean-equinox longitude leaves out.
    return normalizedAngle(solarLongitudeOfMeanEquinox(julianDayTT) + equinoxCorrection(julianDayTT));
}

ValueAndRate coarseSolarLongitude(double julianDayTT)
{
    const double tau = millenniaFromJ2000(julianDayTT);
    const ValueAndRate heliocentric = sumLeadingTerms(tables::earthLongitude, tables::earthLongitudeCoarse, tau);
    // The coarse value skips the FK5 correction and takes aberration at 1 au. Its rate is turned
    // from per millennium to per day.
    return {heliocentric.value + std::numbers::pi + aberrationAtUnitDistance,
            heliocentric.rate / daysPerJulianMillennium};
}

}  // namespace lunarcal
