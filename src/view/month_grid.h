#pragma once

#include "view/cell_drawing.h"

#include <cstdint>
#include <optional>

struct WindowState;

// The day cells of the date canvas: one Gregorian month, Sunday first, 7
// columns by 6 rows below the header.

// Clears the inside of all 42 cells to the canvas background, whatever the
// month; with no cell size fixed yet it clears nothing.
void clearDayGrid(WindowState& state);

// The place of day `day` of the shown month, whose 1st is in column
// `firstWeekday`, in the state's grid.
CellPlace dayCellPlace(const WindowState& state, std::int32_t firstWeekday, std::int32_t day);

// Paints days 1 .. n of the month over the cleared grid, `chosen` highlighted
// (0, or a day the month does not have, highlights none), and makes it the
// shown month with `chosen` as its selected day.
void paintMonth(WindowState& state, std::int32_t year, std::int32_t month, std::int32_t chosen);

// Clears the grid and paints the month of selectedMoment with its day
// highlighted, as every change of the date or of an option does.
void repaintSelectedMonth(WindowState& state);
