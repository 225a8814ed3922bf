#pragma once

// The days a calendar subscription carries for one Gregorian year: the 24
// solar terms, the lunar festivals with New Year's Eve and, on request, the
// first day of every lunar month and the official rest days and make-up
// workdays of mainland China. Lunar dates follow the Chinese calendar of
// src/lunarcal (the official rules), as printed almanacs do.

#include "lunarcal/civil_day.h"

#include <cstdint>
#include <string>
#include <vector>

enum class EventKind { solarTerm, festival, monthStart, restDay, makeUpWorkday, rememberedDay };

struct CalendarEvent {
    EventKind kind = EventKind::solarTerm;
    lunarcal::CivilDay day = 0;
    // The same event gets the same key on every run, so that importing a new
    // file replaces the events of an old one instead of adding copies.
    std::string uid;
    std::string summary;
    std::string description;
};

// The events besides the terms and festivals.
struct EventChoice {
    bool monthStarts = false;
    // Only in the years the announcements cover (officialDaysCover).
    bool officialDays = false;
};

// The events of Gregorian year `year` (100..9999) in date order: the year's
// 24 terms as numbered from 立春, the lunar events whose day lies in the year
// and the official days chosen.
std::vector<CalendarEvent> eventsOfYear(std::int32_t year, EventChoice choice);
