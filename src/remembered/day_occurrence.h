#pragma once

// Where a remembered day falls, by the program's own lunar calendar
// (src/lunarcal), so that the month, the reminders and the exported files
// never disagree. A rule whose day a year lacks falls on the nearest day
// before it, as RFC 7529's SKIP=BACKWARD has it:
//   - lunar day 30 in a month of 29 days: day 29;
//   - a day of a leap month in a year without that leap month: the same day
//     of the regular month of that number (a year with the leap month keeps
//     the day in the leap month alone);
//   - Gregorian 02-29 in a common year: 02-28.
// A year's occurrence that another calendar removed or moved (the day's
// changes) is gone from its rule's day, and a moved one is on its new day.

#include "lunarcal/civil_day.h"
#include "remembered/remembered_day.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The day of `rule` in `year`, as the rule alone has it: a lunar year for a lunar rule (whose day may
// then fall in the next Gregorian year), else a Gregorian one; nothing before
// the rule's first year or outside the Gregorian years 100..9999.
std::optional<lunarcal::CivilDay> occurrenceIn(const DayRule& rule, std::int32_t year);

// The year of `rule` whose day `day` is; nothing when it is none of its days.
std::optional<std::int32_t> ruleYearOf(const DayRule& rule, lunarcal::CivilDay day);

struct Occurrence {
    lunarcal::CivilDay day = 0;
    std::int32_t year = 0; // the rule's year whose day this is
    std::size_t dayIndex = 0; // the remembered day's place in the list asked about

    friend bool operator==(const Occurrence&, const Occurrence&) = default;
};

// Every occurrence of the days on `first`..`last`, soonest first (days of
// one date in the list's order).
std::vector<Occurrence> occurrencesBetween(std::span<const RememberedDay> days, lunarcal::CivilDay first,
                                           lunarcal::CivilDay last);

// The name an occurrence is shown under: the one its year's override gave
// it, else its day's.
const std::string& occurrenceName(std::span<const RememberedDay> days, const Occurrence& occurrence);

// The first occurrence of `day` on or after `from`; nothing past the
// calendar's years.
std::optional<lunarcal::CivilDay> nextOccurrence(const RememberedDay& day, lunarcal::CivilDay from);
