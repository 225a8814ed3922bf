#pragma once

// A day the user keeps every year (a birthday, a memorial day): a name and a
// rule, a lunar or a Gregorian month and day counted from a first year.

#include "lunarcal/civil_day.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class DayCalendar { lunar, gregorian };

struct DayRule {
    DayCalendar calendar = DayCalendar::lunar;
    std::int32_t month = 1; // 1..12
    std::int32_t day = 1; // 1..30 for a lunar rule, 1..the month's longest for a Gregorian one
    bool leapMonth = false; // a lunar rule's leap month, which follows month `month`
    // The first year the day is kept: a lunar year for a lunar rule (the
    // Gregorian year in which that lunar year begins), else a Gregorian one.
    std::int32_t firstYear = 2000;

    friend bool operator==(const DayRule&, const DayRule&) = default;
};

// One year's occurrence as a calendar on a phone or a server changed it
// apart from the rule: removed (an EXDATE, or an override that is cancelled)
// or moved to another day, perhaps under a name of its own (an override: a
// VEVENT whose RECURRENCE-ID names the rule's day).
struct OccurrenceChange {
    std::int32_t year = 0; // the rule's year whose occurrence it changes
    std::optional<lunarcal::CivilDay> movedTo; // nothing when the occurrence is removed
    std::string name{}; // the moved occurrence's own name; empty when it keeps the day's

    friend bool operator==(const OccurrenceChange&, const OccurrenceChange&) = default;
};

struct RememberedDay {
    std::string uid; // the iCalendar UID, which also names the day's file
    std::string name;
    DayRule rule;
    std::vector<OccurrenceChange> changes{}; // at most one a year, in year order

    friend bool operator==(const RememberedDay&, const RememberedDay&) = default;
};

// The years a first year may name: the lunar calendar's years from which
// every occurrence falls on a Gregorian date of 100..9999.
inline constexpr std::int32_t firstRememberedYear = 100;
inline constexpr std::int32_t lastRememberedYear = 9998;

// Why `name` cannot name a day ("the name is empty", also for one of spaces
// alone), or nothing when it can:
// one line of UTF-8 text without control characters.
std::optional<std::string> nameProblem(std::string_view name);

// The last day a rule may name in `month` (1..12) of `calendar`: 30 of any
// lunar month, the longest the Gregorian month has (29 of February).
std::int32_t longestDayOf(DayCalendar calendar, std::int32_t month);

// Why `rule` names no day ("lunar day 31 does not exist"), or nothing.
std::optional<std::string> ruleProblem(const DayRule& rule);
