#pragma once

// The astronomy behind the lunar calendar: moments of the solar terms and of the
// new moons, and the civil calendar they are expressed in. Every moment given or
// returned here is in China Standard Time (UTC+8), whatever the year.
//
// Accuracy, measured by tests/lunarcal against independently computed moments:
// the 864 solar terms of every fifth year 1885..2060 agree within 4 s (the largest
// difference is 3.9 s); every lunar month 1881..2060 begins on the civil day of a
// new moon found here, except the four months before 1929 that the almanacs of
// the time placed otherwise (1896-02-13, 1914-11-17, 1916-02-03, 1920-11-10).
// Far from the present the error is that of Delta T (see time_scales.h):
// minutes at year 0 and around 2500, hours toward 10000. The error budget of each
// part is in tools/astro/ERROR-BUDGET.md.
//
// Cost (bench/lunarcal_bench, Release build, one core of a 2.6 GHz AVX2
// processor): a solar term about 2.6 µs, a new moon about 6.8 µs, the 24 terms
// and 14 new moons of a calendar year about 0.19 ms (0.22 ms on processors
// without AVX2, which run the series' loops two terms at a time).

namespace lunarcal {

// A moment as a Julian Day in China Standard Time: JD(UT) + 8/24. The civil date of
// moment m is the Gregorian date of JD floor(m + 0.5); midnight UTC+8 has fraction .5.
using LocalJulianDay = double;

// Years for which solarTermMoment answers; the neighbours of 100..9999 are inside.
inline constexpr int earliestTermYear = 0;
inline constexpr int latestTermYear = 10000;

// Moment of solar term n (1..24) of Gregorian year `year`: n = 1..22 are the terms
// of February..December of that year, when the apparent geocentric longitude of the
// Sun reaches (315 + 15(n - 1)) mod 360 degrees (1 立春 .. 22 冬至); 23 小寒 (285°)
// and 24 大寒 (300°) are the two of January of that year.
// The moment returned is the crossing of that year's cycle of terms, the one
// nearest the term's usual date. Within a millennium of the present every term
// falls in the month named above; farther out the seasons drift against the
// Gregorian calendar (with Delta T, by about 3 days at 7000 and 6 at 10000), and
// a term can fall a few days into the month before: 立春 of 9999 is on 31 January
// and its 小寒 on 31 December 9998.
// Sun: VSOP87D with FK5, nutation and aberration (solar_position.h); the moment is
// the theory's crossing within 0.1 s, converted from TT with Delta T.
// Returns NaN when n is outside 1..24 or year outside earliestTermYear..latestTermYear.
LocalJulianDay solarTermMoment(int year, int n);

// The first new moon (apparent geocentric longitudes of Moon and Sun equal) at or
// after `moment`; one less than 0.1 s before `moment` counts as at it, so a moment
// this function returned gives itself back. Moon: ELP/MPP02 with light time
// (lunar_position.h), good to about 1" (2 s of time) near the present; the moment
// is the theories' crossing within 0.05 s near the present and 0.2 s at the ends
// of the span, converted from TT with Delta T. Returns NaN when `moment` is not a
// number or lies outside [earliestNewMoonSearch, latestNewMoonSearch].
LocalJulianDay newMoonOnOrAfter(LocalJulianDay moment);

// 0000-01-01 00:00 and 10001-01-01 00:00, China Standard Time.
inline constexpr LocalJulianDay earliestNewMoonSearch = 1721059.5;
inline constexpr LocalJulianDay latestNewMoonSearch = 5373850.5;

// Proleptic Gregorian calendar, China Standard Time. Fields out of their ranges
// carry into the larger ones as in ordinary date arithmetic: month 13 is January of
// the next year, day 0 the last day of the month before, hour 24 the next day's 00.
// Answers for every year the std::chrono calendar holds (-32767..32767 after the
// month carry); NaN for a year outside that or a second that is not finite.
LocalJulianDay julianDayFromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                  double second = 0);

struct CivilMoment {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    double second;
};

// The civil moment of `moment`, the time of day rounded to the millisecond (so a
// whole second given to julianDayFromCivil comes back whole). A moment before
// -32767-01-01 00:00, or NaN, gives that first moment; one after 32767-12-31
// 23:59:59.999 gives that last moment.
CivilMoment civilFromJulianDay(LocalJulianDay moment);

}  // namespace lunarcal
