#pragma once

// How DateTime counts days against the civil days of src/lunarcal: the one
// encoding that the date helpers and the conversions to the service's
// moments both build on.

#include "core/date_time.h"
#include "lunarcal/civil_day.h"

// 1899-12-30, the civil day DateTime counts from.
inline constexpr lunarcal::CivilDay dateTimeEpochDay = 2415019;

// 00:00 of a civil day.
inline DateTime dateTimeOfDay(lunarcal::CivilDay day)
{
    return static_cast<DateTime>(day - dateTimeEpochDay);
}
