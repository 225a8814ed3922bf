#pragma once

// The detail panel's line of the sign and the weekday, with the selected
// day's official holiday after it.

#include "lunarcal/civil_day.h"

#include <string>

// "天秤座  星期四 国庆节 休" on an official rest day, "... 班" on a make-up
// workday, where the label (150 pixels, 25 half-width characters of the
// panel's face) holds it; a longer holiday name gives way to the mark
// alone. An empty sign line (a year the panel shows no sign for) and an
// ordinary day stay as they are.
std::string signLineWithHoliday(const std::string& signLine, lunarcal::CivilDate date);
