#pragma once

#include "lunarcal/astronomy.h"
#include "lunarcal/sexagenary.h"
#include "lunarcal/solar_terms_of_year.h"

namespace lunarcal {

// The four stem-branch pillars of a moment. The year changes at the moment of
// 立春, the month at the moment of each month-opening term (节), the day at
// 00:00, the hour every two hours from 23:00; 23:00-23:59 is the 子 hour of the
// next day, so it takes that day's stem while the day pillar stays.
struct Pillars {
    CyclePosition year = 0;
    CyclePosition month = 0;
    CyclePosition day = 0;
    CyclePosition hour = 0;
};

// `terms` must be the terms of the Gregorian year that holds the moment's civil
// day, and `nextMinorCold` term 23 (小寒) of the year after it: from about
// 9700 on, Delta T and the drift of the Gregorian calendar bring that term
// into the last days of December. Times of day are read to the millisecond,
// so a moment meant as 23:00:00 that a day fraction carries as 22:59:59.9999
// still counts as 23:00.
Pillars pillarsAt(LocalJulianDay moment, const SolarTermsOfYear& terms, LocalJulianDay nextMinorCold);

}  // namespace lunarcal
