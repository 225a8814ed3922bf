#pragma once

#include "lunarcal/periodic_series.h"

namespace lunarcal {

// Apparent geocentric ecliptic longitude of the Sun, radians in [0, 2π), at a
// JD(TT): VSOP87D (Earth, of date; 410 of its 1080 longitude terms), the FK5
// correction, IAU 1980 nutation and annual aberration (-20.4898"/R).
// Truncation error under 0.035" for years 0..4000; with the theory and nutation,
// about 0.05" over 1800..2200 (1.2 s of time in a solar-term moment).
// Meaningful for years 0..10000; the error grows to about 2" at the ends.
double apparentSolarLongitude(double julianDayTT);

// The same longitude referred to the mean equinox of date (nutation left out), as
// the new-moon search needs: nutation moves Sun and Moon alike.
double solarLongitudeOfMeanEquinox(double julianDayTT);

// Distance of the Sun from the Earth, au (truncation error under 1e-5 au).
double solarDistance(double julianDayTT);

// A coarse model of solarLongitudeOfMeanEquinox (29 leading VSOP87D terms, within
// 5" over years 0..4000 and 120" at year 10000), with its rate in radians per day:
// the first guesses of root finding. The longitude is not normalised.
ValueAndRate coarseSolarLongitude(double julianDayTT);

}  // namespace lunarcal
