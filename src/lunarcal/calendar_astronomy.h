#pragma once

#include <cstdint>
#include <vector>

#include "lunarcal/astronomy.h"
#include "lunarcal/chinese_month.h"
#include "lunarcal/civil_day.h"
#include "lunarcal/solar_terms_of_year.h"

namespace lunarcal {

// The Chinese calendar composed from the astronomy: each step is one rule.

constexpr std::int32_t winterSolsticeTerm = 22;

// The 24 term moments of Gregorian year `year`.
SolarTermsOfYear solarTermsOf(std::int32_t year);

// The civil day of the winter solstice (冬至) of Gregorian year `year`.
CivilDay winterSolsticeDay(std::int32_t year);

// The last new moon before `moment`.
LocalJulianDay newMoonBefore(LocalJulianDay moment);

// The new moon that begins the month holding the civil day `solsticeDay`:
// month 11 starts on its civil day.
LocalJulianDay monthElevenNewMoon(CivilDay solsticeDay);

// The first days of the months from the month that holds `solsticeBefore` up
// to and including the first day of the month that holds `solsticeAfter`,
// with the almanac exceptions applied.
std::vector<CivilDay> monthStartsBetween(CivilDay solsticeBefore, CivilDay solsticeAfter);

// The numbered months from month 11 of lunar year terms.year() - 1 up to the
// month before month 11 of lunar year terms.year().
MonthSpan monthSpanEndingIn(const SolarTermsOfYear& terms);

}  // namespace lunarcal
