#pragma once

// The month as `cal` prints it, with the lunar text of each day under its
// number: a title line, the weekday names (Sunday first), then two lines per
// week. Every line after the title is 54 columns wide: seven cells of six
// columns two spaces apart, each cell's text ending at the cell's right edge.
// An official rest day of mainland China has 休 before its number, a make-up
// workday 班 (" 休  1", " 班 28"), in the years the announcements cover.

#include "cli_arguments.h"
#include "lunarcal/civil_day.h"

#include <optional>
#include <string>

struct CalendarLook {
    // Sundays red, Saturdays blue, lunar texts other than day names red, and
    // `today`, when it lies in the month, in reverse video. Off: plain text.
    bool colour = false;
    std::optional<lunarcal::CivilDate> today;
};

// The month's text. The year must lie in 100..9999; the lunar texts are the
// month cells' texts, for every year from the lunar calendar service.
std::string monthCalendarText(YearMonth month, const CalendarLook& look);
