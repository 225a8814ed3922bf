#pragma once

// The official rest days (休) and make-up workdays (班) of mainland China, as
// the State Council announced them. No rule gives them, so they are data:
// official_days/china-official-days.tsv, embedded by the build (its README
// tells the source and how to renew it for a new year), renewed at run time
// by the user's or the system's file (official_days_files.h), read once, the
// first time a day is asked for.

#include "lunarcal/civil_day.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct OfficialDaysFileProblem;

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

// Whether the announcements known hold the year: for its days it is known
// whether they are off, and for no other year.
bool officialDaysCover(std::int32_t year);

// The covered years as runs of consecutive years, in order.
std::vector<OfficialYears> officialYearRanges();

// The day's entry; none for an ordinary day or a day of a year not covered.
std::optional<OfficialDay> officialDayOf(lunarcal::CivilDate date);

struct DatedOfficialDay {
    lunarcal::CivilDate date;
    OfficialDay day;
};

// The year's entries in date order; none for a year not covered.
std::vector<DatedOfficialDay> officialDaysOfYear(std::int32_t year);

// The file that gives the year's days; empty for the built-in data.
std::string officialDaysSourceOf(std::int32_t year);

// The renewing files found but ignored, one problem each.
const std::vector<OfficialDaysFileProblem>& officialDaysProblems();

// The renewing files used that replace years of the built-in data, one
// warning each naming those years.
const std::vector<OfficialDaysFileProblem>& officialDaysWarnings();
