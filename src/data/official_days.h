#pragma once

// The official rest days (休) and make-up workdays (班) of mainland China, as
// the State Council announced them. No rule gives them, so they are data:
// official_days/china-official-days.tsv, embedded by the build (its README
// tells the source and how to renew it for a new year).

#include "lunarcal/civil_day.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class OfficialDayKind { rest, makeUpWork };

struct OfficialDay {
    OfficialDayKind kind = OfficialDayKind::rest;
    // The holiday the day is off for, or worked for: 春节, 国庆节.
    std::string_view holiday;
};

struct OfficialYears {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

// The years whose announcements the table holds; for their days it knows
// whether they are off, and for no other year.
OfficialYears officialDayYears();

bool officialDaysCover(std::int32_t year);

// The day's entry; none for an ordinary day or a day of a year not covered.
std::optional<OfficialDay> officialDayOf(lunarcal::CivilDate date);

struct DatedOfficialDay {
    lunarcal::CivilDate date;
    OfficialDay day;
};

// The year's entries in date order; none for a year not covered.
std::vector<DatedOfficialDay> officialDaysOfYear(std::int32_t year);
