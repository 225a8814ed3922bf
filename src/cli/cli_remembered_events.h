#pragma once

// The remembered days as plain all-day events, one per occurrence, for a
// calendar that imports a file instead of syncing the days' folder.

#include "cli_calendar_events.h"
#include "remembered/remembered_day.h"

#include <span>

// The occurrences on the days of Gregorian year `year`, in date order, each
// with the UID "<day's UID>-<the rule's year>" (a lunar year for a lunar
// rule), the same on every run.
std::vector<CalendarEvent> rememberedEventsOfYear(std::span<const RememberedDay> days, std::int32_t year);
