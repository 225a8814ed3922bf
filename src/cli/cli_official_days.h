#pragma once

// What the commands that read the official days share: the years known, as a
// message names them, and the report of a renewing file that was ignored or
// that replaces built-in years.

#include <cstdint>
#include <ostream>
#include <string>

// "2004..2026", or "2004..2026, 2030" when a file adds a year apart.
std::string coveredYearsText();

// "no announcement of official holidays for 2030 (known: 2004..2026)"
std::string notCoveredMessage(std::int32_t year);

// One line on `err` for each renewing file that was ignored, naming the file
// and the line (the built-in data answers for its years), and one for each
// file used that replaces built-in years, naming them.
void reportOfficialDaysProblems(std::ostream& err);
