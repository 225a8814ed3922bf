#pragma once

// Reading the command-line arguments of varnadel-cli. Each reader accepts
// exactly its form and nothing around it; the caller names the problem.

#include <cstdint>
#include <optional>
#include <string_view>

#include "lunarcal/civil_day.h"

// A whole number written with decimal digits only (no sign), at most 9 digits.
std::optional<std::int32_t> readNumber(std::string_view text);

// "YYYY-MM-DD" naming a real Gregorian date; the year may have 1..4 digits and
// the month and day 1..2.
std::optional<lunarcal::CivilDate> readDate(std::string_view text);

// The day of "YYYY-MM-DD" as readDate reads it, or with `julian` as
// historians write it: in the Julian calendar before 1582-10-15 (1500-02-29
// is a day), in the Gregorian from then on (1582-10-10 is none).
std::optional<lunarcal::CivilDay> readDayOfDate(std::string_view text, bool julian);

struct YearMonth {
    std::int32_t year = 0;
    std::int32_t month = 0;
};

// "YYYY-MM" with a month 1..12.
std::optional<YearMonth> readYearMonth(std::string_view text);

struct CivilDateTime {
    lunarcal::CivilDate date;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
};

// "YYYY-MM-DD HH:MM:SS" (or "YYYY-MM-DD HH:MM") naming a real date and a time
// of day 00:00:00..23:59:59.
std::optional<CivilDateTime> readDateTime(std::string_view text);
