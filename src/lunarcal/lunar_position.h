#pragma once

#include "lunarcal/periodic_series.h"

namespace lunarcal {

// Apparent geocentric ecliptic longitude of the Moon, radians in [0, 2π), at a
// JD(TT): ELP/MPP02 fitted to DE405 (498 of the 2190 longitude terms of the
// published truncated series), seen where it was one light time (about 1.3 s)
// earlier, plus IAU 1980 nutation. Truncation error under 0.3" over 1800..2200,
// 1.5" over 0..4000; the series itself is good to about 1" in the modern era.
double apparentLunarLongitude(double julianDayTT);

// The same longitude referred to the mean equinox of date (nutation left out).
double lunarLongitudeOfMeanEquinox(double julianDayTT);

// Geocentric distance of the Moon, km (51 terms; within 8 km over 1800..2200).
double lunarDistance(double julianDayTT);

// A coarse model of lunarLongitudeOfMeanEquinox (the mean longitude, 43 leading
// terms and the general precession; within 30" over 1800..2200 and 500" at years
// 0 and 10000), with its rate in radians per day. Not normalised.
ValueAndRate coarseLunarLongitude(double julianDayTT);

}  // namespace lunarcal
