#pragma once

struct WindowState;

// Keeps the day box within the month the year and month boxes name, in the
// input mode chosen: the Gregorian month, or in lunar input the lunar month
// (the leap month when the leap-month box is ticked and the year has one).
// Sets the day box's upper spin limit to that month's length and cuts a day
// beyond it down to the limit. A month box outside 1..12 leaves the limit as
// it is.
void limitDayToMonth(WindowState& state);
