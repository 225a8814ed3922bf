#pragma once

// A remembered day as the iCalendar file (RFC 5545) that keeps it, read and
// written with libical: one all-day VEVENT on the day's first occurrence,
// repeated as day_file_rule.h describes (a plain yearly RRULE, or RDATEs
// with the program's rule beside them), with the changes other calendars
// made to single occurrences (day_file_changes.h).

#include "remembered/remembered_day.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// The text of a new file for `day`, stamped `stamp` (UTC); nothing when the
// rule has no day in its first year.
std::optional<std::string> newDayFileText(const RememberedDay& day, std::time_t stamp);

// The text of a file that held `previous` after `day` changed it: every
// property and component the day does not define stays as it was there,
// save the EXDATEs and overrides that name no day of the changed rule; its
// SEQUENCE grows by one, and the day's list of dates is made anew. Nothing when `previous` is no remembered day (readDayFile) or the rule has
// no day in its first year.
std::optional<std::string> changedDayFileText(const RememberedDay& day, std::time_t stamp,
                                              std::string_view previous);

// The remembered day of a file's text, with the changes made to its
// occurrences, or why it is none (one phrase,
// "not an iCalendar file", "its rule is not yearly"). A file that libical
// reads only in part counts as none, so that it is never rewritten with a
// part lost.
struct DayFileReading {
    std::optional<RememberedDay> day;
    std::string problem;
};

DayFileReading readDayFile(std::string_view text);
