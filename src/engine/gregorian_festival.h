#pragma once

#include <string>

struct AppState;

// Sets cellGregorianFestival to the festival of viewMonth and viewDay, or of
// the weekday of cellDate for the three festivals fixed by weekday, or to the
// empty text, and returns a copy of it.
std::string gregorianFestivalName(AppState& state);
