#pragma once

// The detail panel's line of the sign and the weekday, with the selected
// day's official holiday and the user's remembered days after it.

#include "lunarcal/civil_day.h"

#include <string>
#include <vector>

// "天秤座  星期四 国庆节 休" on an official rest day, "... 班" on a make-up
// workday, then the names of the day's remembered days, all where the label
// (150 pixels, 25 half-width characters of the panel's face) holds them.
// What does not fit gives way in this order: the holiday's name, then its
// mark (the cell still shows it), then the last names (the first ones stay,
// with "等N个" for all N), then every name ("N个纪念日"); one name alone too
// long for the line is cut with "…".
// An ordinary day stays as
// it is; an empty sign line (a year the panel shows no sign for) names no
// holiday, only the remembered days.
std::string signLineWithHoliday(const std::string& signLine, lunarcal::CivilDate date,
                                const std::vector<std::string>& rememberedNames = {});
