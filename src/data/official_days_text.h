#pragma once

// The text of an official-days file (official_days/README.md gives the
// format): the built-in data's format, which a user's or the system's file
// for a year announced after the build follows too. Read whole or not at
// all: the first line that does not hold is the answer.

#include "data/official_days.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct ListedOfficialDay {
    lunarcal::CivilDate date;
    OfficialDayKind kind = OfficialDayKind::rest;
    std::string holiday;
};

// The years the text covers, every one of them whole: a day of these years
// that is not listed is ordinary. Days in date order, each once; each year
// lists at least one rest day of its 元旦 or 春节, so that a years line never
// claims a year the file holds nothing of (such a year would answer
// "workday" for every weekday of its holidays).
struct OfficialDaysText {
    OfficialYears years;
    std::int32_t yearsLine = 0; // the line of the years line, counted from 1
    std::vector<ListedOfficialDay> days;
};

struct OfficialDaysTextProblem {
    std::int32_t line = 0; // counted from 1
    std::string what;
};

std::variant<OfficialDaysText, OfficialDaysTextProblem> readOfficialDaysText(std::string_view text);
