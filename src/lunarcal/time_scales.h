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
// 1657..2023.4: the measured tables (half-yearly historic values to 1973, then
// monthly values), interpolated linearly; the monthly values are good to about
// 0.1 s, the historic ones to a second around 1900 and a few seconds before 1800.
// 2023.4..2050: the last measured value (69.18 s), held.
// Before 1657 and after 2050: the expressions of Espenak and Meeus (2006), shifted
// to meet the tables, the shift fading out linearly over 100 years; every join is
// continuous (see delta_t.cpp). Delta T itself is uncertain by about a minute
// around 1000 and 2200, several minutes at year 0 and around 2500, and hours
// toward 10000; solar terms and new moons there share that uncertainty.
// Defined for every finite year; NaN gives NaN.
double deltaTSeconds(double decimalYear);

// JD(TT) of a moment in China Standard Time, and back.
double terrestrialTimeFromLocal(LocalJulianDay moment);
LocalJulianDay localFromTerrestrialTime(double julianDayTT);

}  // namespace lunarcal
