#pragma once

#include "core/date_time.h"

struct WindowState;
class SpinEdit;

// The handlers of the five entry boxes, raised by every change of a box's
// content, typed, spun or written by the program. While entryHandlersMuted is
// set they do nothing, so that the program can fill the boxes itself.

// A new year or month: limits the day to the month, refreshes the panel and
// repaints the month of the selected moment.
void onYearBoxChanged(WindowState& state);
void onMonthBoxChanged(WindowState& state);

// A new day: refreshes the panel, then moves the highlight in Gregorian input
// (unless the day was just picked on the canvas, which moved it already) or
// repaints the month in lunar input, where a new lunar day may fall in
// another Gregorian month.
void onDayBoxChanged(WindowState& state);

// A new time of day: refreshes the panel only; the month does not depend on
// the time of day.
void onHourBoxChanged(WindowState& state);
void onMinuteBoxChanged(WindowState& state);

// `box` was left (Tab, Enter, the focus elsewhere): it shows the number the
// panel uses, so a day 35 of February reads 29 and an hour 24 reads 23.
// Nothing else changes, as the panel already shows that moment.
void onEntryBoxLeft(WindowState& state, SpinEdit& box);

// Puts `day` into the boxes in the input mode chosen, whole and muted, keeps
// the time of day, then refreshes the panel and paints the month once.
void showDayInBoxes(WindowState& state, DateTime day);
