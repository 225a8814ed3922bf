#pragma once

#include <QColor>

#include <cstdint>

struct WindowState;

// Picking a day on the date canvas and moving the highlight to it.

// The left-button press at canvas position (x, y): picks the day of the shown
// month under the pointer and selects it. A press on the highlighted day, on
// an empty cell, below the grid or in the weekday band changes nothing on
// screen.
void onDateCanvasPress(WindowState& state, int x, int y);

// Highlights day `day` of year-month and writes it into the day box, whose
// handler refreshes the detail panel. In lunar input the year, month and
// leap tick of the day's lunar date are written first, muted, so that the
// boxes name exactly the pressed day. A day the month does not have is
// ignored.
void selectDay(WindowState& state, std::int32_t year, std::int32_t month, std::int32_t day);

// Moves the highlight from selectedDay to day `day` of `month` of viewYear by
// repainting just those two cells, and writes the new day's advice panel.
void moveSelection(WindowState& state, std::int32_t month, std::int32_t day);

// Repaints the cell of day `day` of `month` of viewYear with its inside
// filled in `fill`. A day the month does not have is not drawn.
void paintDayCell(WindowState& state, std::int32_t month, std::int32_t day, const QColor& fill);
