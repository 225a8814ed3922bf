#pragma once

// The rule of a remembered day as its file keeps it. Almost no server or
// calendar reads RFC 7529 (Radicale and Nextcloud refuse an RSCALE rule, khal
// skips the event, ical.js repeats it on the Gregorian date), so a lunar day
// and 02-29 carry their dates as RDATEs beside a plain DTSTART, and the rule
// itself stays in the file as RFC 7529 text in a property of the program's
// own, which every other program keeps and ignores:
//   X-VARNADEL-RRULE:RSCALE=CHINESE;FREQ=YEARLY;BYMONTH=8;BYMONTHDAY=15;SKIP=BACKWARD
// (BYMONTH=4L for the leap month after month 4; RSCALE=GREGORIAN for 02-29).
// A Gregorian day that every year has keeps a plain yearly RRULE, which
// every program expands alike.
//
// Read back, that property is the rule. Files of other programs and of
// older versions read as well: an RRULE, with an RSCALE of CHINESE or
// GREGORIAN or none, is the rule; an event with RDATEs alone is the one
// yearly rule, Gregorian or lunar, whose days its DTSTART and RDATEs are.

#include "remembered/remembered_day.h"

#include <libical/ical.h>

#include <optional>
#include <string>

inline constexpr const char* keptRuleProperty = "X-VARNADEL-RRULE";

// Whether the rule is written as a plain yearly RRULE: a Gregorian day that
// every year has.
bool isPlainYearly(const DayRule& rule);

// RFC 7529's text of the rule, with SKIP=BACKWARD where a year may lack
// its day.
std::string rfc7529Text(const DayRule& rule);

struct ReadRule {
    std::optional<DayRule> rule;
    std::string problem; // why there is none: "its rule is not one day every year"
};

// The rule of a recurring event (a VEVENT without RECURRENCE-ID).
ReadRule readRule(icalcomponent* event);
