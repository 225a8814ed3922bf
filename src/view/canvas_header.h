#pragma once

#include "view/canvas_drawing.h"

struct AppState;

// The fixed parts of the date canvas: the weekday band, the grid lines of the
// day cells and, in sheet mode, the title band with the year, the month and
// their stem-branch names.

// The size of a day cell on a canvas of the given drawing size, in whole
// pixels: the width shared by the columns, the height below the header
// shared by the rows. A grid of no columns or rows has cells of size 0.
struct CellSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const CellSize&, const CellSize&) = default;
};
CellSize cellSizeOf(int canvasWidth, int canvasHeight, int headerHeight, int columns, int rows);

// The header and grid of a canvas of the given width for the state's grid,
// mode and shown month, with cells of `cell` size.
CanvasDrawing canvasHeaderDrawing(const AppState& state, int canvasWidth, CellSize cell);

// Fixes cellWidth and cellHeight from the date canvas's size and draws the
// header over what the canvas holds. The grid lines stay silver in the pen,
// which the outline of a highlighted cell uses.
void paintCanvasHeader(AppState& state);
