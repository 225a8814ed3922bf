#pragma once

// The pieces of libical that every iCalendar text of the program is made
// with: components owned by the code that made them, their text, and a day
// as a DATE value.

#include "lunarcal/civil_day.h"

#include <libical/ical.h>

#include <ctime>

#include <memory>
#include <optional>
#include <string>

struct IcalComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

using IcalComponent = std::unique_ptr<icalcomponent, IcalComponentDeleter>;

// The component's iCalendar text: CRLF line ends, lines folded at 75 octets
// between UTF-8 characters, text values escaped.
std::string icalText(icalcomponent* component);

// A property of `kind` (DTSTART, DTEND) with the day as its DATE value, for
// every year 100..9999. libical's time constructors refuse years after 3000,
// while RFC 5545 dates run to 9999; its value parser takes every year.
icalproperty* dateProperty(icalproperty_kind kind, lunarcal::CivilDay day);

// The day a DATE or DATE-TIME value names (its own date, in whatever zone it
// is written); nothing when it names no real date.
std::optional<lunarcal::CivilDay> dayNamedBy(const icaltimetype& time);

// The current time as a DTSTAMP property.
icalproperty* stampProperty(std::time_t stamp);
