#pragma once

// A remembered day as the iCalendar file (RFC 5545) that keeps it, read and
// written with libical: one all-day VEVENT on the day's first occurrence,
// repeated by an RFC 7529 rule that other programs expand themselves,
//   RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTHDAY=15;BYMONTH=8;SKIP=BACKWARD
// (BYMONTH=4L for the leap month after month 4). A Gregorian day is a plain
// yearly rule, FREQ=YEARLY;BYMONTHDAY=1;BYMONTH=10, save 02-29, which is
// RSCALE=GREGORIAN with SKIP=BACKWARD (RFC 7529 allows SKIP only beside an
// RSCALE).

#include "remembered/remembered_day.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// The text of a new file for `day`, stamped `stamp` (UTC); nothing when the
// rule has no day in its first year.
std::optional<std::string> newDayFileText(const RememberedDay& day, std::time_t stamp);

// The text of a file that held `previous` after `day` changed it: every
// property and component the day does not define stays as it was there.
// Nothing when `previous` is no remembered day (readDayFile) or the rule has
// no day in its first year.
std::optional<std::string> changedDayFileText(const RememberedDay& day, std::time_t stamp,
                                              std::string_view previous);

// The remembered day of a file's text, or why it is none (one phrase,
// "not an iCalendar file", "its rule is not yearly"). A file that libical
// reads only in part counts as none, so that it is never rewritten with a
// part lost.
struct DayFileReading {
    std::optional<RememberedDay> day;
    std::string problem;
};

DayFileReading readDayFile(std::string_view text);
