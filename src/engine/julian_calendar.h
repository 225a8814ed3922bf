#pragma once

// The Julian calendar, in which historians write the days before the
// Gregorian reform: Thursday 1582-10-04 (Julian) was followed by Friday
// 1582-10-15 (Gregorian). The program's own dates stay proleptic Gregorian;
// these functions serve the places that show or read a historian's date.

#include <optional>

#include "lunarcal/civil_day.h"

// The first day of the Gregorian calendar, 1582-10-15.
inline constexpr lunarcal::CivilDate firstGregorianDate{1582, 10, 15};

// Whether historians write the day in the Julian calendar.
bool isBeforeGregorianReform(lunarcal::CivilDay day);

// The day's date in the Julian calendar, for any day of the years 100..9999.
lunarcal::CivilDate julianDateOf(lunarcal::CivilDay day);

// The day of a Julian date; empty for a date the Julian calendar does not
// have (day 0, 02-30, a month 13).
std::optional<lunarcal::CivilDay> dayOfJulianDate(const lunarcal::CivilDate& date);

// The date as historians write it: Julian before 1582-10-15, Gregorian from
// then on.
lunarcal::CivilDate historicalDateOf(lunarcal::CivilDay day);

// The day of a date written as historians write it; empty for a date neither
// calendar has, and for 1582-10-05..1582-10-14, which never were.
std::optional<lunarcal::CivilDay> dayOfHistoricalDate(const lunarcal::CivilDate& date);
