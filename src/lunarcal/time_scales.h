#pragma once

// Time scales of the lunar calendar service: Terrestrial Time (TT, the time of the
// ephemerides; TDB differs from it by under 2 ms, which is ignored), Universal Time
// and China Standard Time (UT + 8 h), all as Julian Days.

#include "lunarcal/astronomy.h"

namespace lunarcal {

inline constexpr double julianDayJ2000 = 2451545.0;  // 2000-01-01 12:00 TT
inline constexpr double daysPerJulianCentury = 36525.0;
inline constexpr double daysPerJulianMillennium = 365250.0;
inline constexpr double chinaStandardTimeOffsetDays = 8.0 / 24.0;

// A linear year count: 2000.0 at 2000-01-01 00:00, 365.2425 days a year, within a day
// of the civil calendar for every year 0..10000. Delta T is indexed by it.
double decimalYear(double julianDay);

// Delta T = TT - UT in seconds at a decimal year.
// 1657..2023.4: the measured tables (yearly historic values to 1973, then monthly
// values), interpolated linearly; the monthly values are accurate to about 0.1 s,
// the early historic ones to a few seconds.
// Outside: the polynomial expressions of Espenak and Meeus (2006), shifted to meet
// the tables at both ends, the shift fading out linearly over 100 years. Their
// uncertainty grows from about a minute around 1000 and 2200 to hours at years 0
// and 10000. Defined for every finite year; NaN gives NaN.
double deltaTSeconds(double decimalYear);

// JD(TT) of a moment in China Standard Time, and back.
double terrestrialTimeFromLocal(LocalJulianDay moment);
LocalJulianDay localFromTerrestrialTime(double julianDayTT);

}  // namespace lunarcal
