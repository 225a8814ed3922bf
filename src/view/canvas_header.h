#pragma once

#include "view/canvas_drawing.h"

class RetainedCanvas;
struct MonthPage;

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

// Where a month page lies on a canvas: its width, the header above the cells
// (the weekday band, below a title band on a sheet), the grid and its cells.
struct PageLayout {
    int width = 0;
    int headerHeight = 0;
    int columns = 7;
    int rows = 6;
    CellSize cell;
};

// The window's canvas, `width` x `height`: the weekday band alone above the
// cells.
PageLayout windowPageLayout(int width, int height);

// A page of a printed sheet, `width` x `height`: a title band above the
// weekday band.
PageLayout sheetPageLayout(int width, int height);

// The header and grid lines of a page; with `titled`, a sheet page's title
// band of that month above the weekday band.
CanvasDrawing canvasHeaderDrawing(const PageLayout& layout, const MonthPage* titled = nullptr);

// Draws the header and grid lines of the window's layout over what the date
// canvas holds.
void paintCanvasHeader(RetainedCanvas& canvas);
