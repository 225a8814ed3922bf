#pragma once

struct AppState;

// The handlers of the five entry boxes, raised by every change of a box's
// content, typed, spun or written by the program. While entryHandlersMuted is
// set they do nothing, so that the program can fill the boxes itself.

// A new year or month: limits the day to the month, refreshes the panel and
// repaints the month of the selected moment.
void onYearBoxChanged(AppState& state);
void onMonthBoxChanged(AppState& state);

// A new day: refreshes the panel, then moves the highlight in Gregorian input
// (unless the day was just picked on the canvas, which moved it already) or
// repaints the month in lunar input, where a new lunar day may fall in
// another Gregorian month.
void onDayBoxChanged(AppState& state);

// A new time of day: refreshes the panel only; the month does not depend on
// the time of day.
void onHourBoxChanged(AppState& state);
void onMinuteBoxChanged(AppState& state);
