#pragma once

// An iCalendar object (RFC 5545) of all-day events, written by libical: CRLF
// line ends, lines folded at 75 octets between UTF-8 characters, text values
// escaped. The object is written in pieces, head, events, tail, so that a
// range of many years never has to be held in memory at once.

#include "cli_calendar_events.h"

#include <ctime>
#include <string>

// BEGIN:VCALENDAR and the calendar's own properties.
std::string icalendarHead();

// One VEVENT on the event's day, free time, stamped `stamp` (UTC).
std::string icalendarEvent(const CalendarEvent& event, std::time_t stamp);

// END:VCALENDAR.
std::string icalendarTail();
