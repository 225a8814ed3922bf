#pragma once

#include <string>

struct AppState;

// Sets cellLunarFestival to the festival of the month and day of cellLunar
// (leap months match as their regular months do), or to the empty text, and
// returns a copy of it.
std::string lunarFestivalName(AppState& state);
