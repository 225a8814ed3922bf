#pragma once

// Between the program's DateTime and the moments and days of src/lunarcal.
// Both count time in UTC+8.

#include <optional>

#include "core/date_time.h"
#include "engine/day_count.h"
#include "lunarcal/astronomy.h"
#include "lunarcal/civil_day.h"

// The moment of a DateTime; empty for NaN and for a moment outside
// 0100-01-01 00:00 .. 9999-12-31 23:59:59.999.
std::optional<lunarcal::LocalJulianDay> localJulianDayOf(DateTime moment);

// The DateTime of a moment, written the DateTime way before 1899-12-30 (the
// whole part counts the day, the fraction the time of day forwards).
DateTime dateTimeOf(lunarcal::LocalJulianDay moment);

