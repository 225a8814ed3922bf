#pragma once

struct AppState;

// Keeps the day box within the Gregorian month of the year and month boxes:
// sets the day box's upper spin limit to that month's length and cuts a day
// beyond it down to the limit. The rule is the Gregorian one in both input
// modes; in lunar mode the refresh then sets the lunar month's length. A month
// box outside 1..12 leaves the limit as it is.
void limitDayToMonth(AppState& state);
