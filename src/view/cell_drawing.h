#pragma once

#include "core/display_options.h"
#include "engine/month_page.h"
#include "view/canvas_drawing.h"

#include <optional>

// Where a day cell lies: its corner (x0, y0) on the grid lines, its size, and
// its column (0 = Sunday .. 6 = Saturday).
struct CellPlace {
    int x0 = 0;
    int y0 = 0;
    int width = 0;
    int height = 0;
    int column = 0;
};

// The place of day `day` of a month whose 1st falls in column `firstWeekday`,
// on a grid of `columns` columns starting at `top`. Days outside the month
// get the place the same formula gives; callers check the day first.
CellPlace dayCellPlace(int firstWeekday, int day, int columns, int top, int cellWidth, int cellHeight);

// The inside of the cell, within its grid lines: all a cell may draw on, so
// that the ink of a glyph never stays behind on a line or in a neighbour.
QRect cellInside(const CellPlace& place);

inline const QColor highlightFill{180, 180, 255};
inline const QColor plainFill{255, 255, 255};

// The mark of an official rest day or make-up workday.
inline constexpr CanvasFont officialMarkFont{11, false};

// The legs of the triangle that marks a cell with remembered days, from the
// corner inside the cell's upper left grid lines.
inline constexpr int rememberedMarkSize = 6;

// What a printed sheet adds to the window's cells: paper has room for the
// names of remembered days, and a mark of an official day read from a wall
// needs a larger face, kept clear of the grid lines.
struct CellStyle {
    // The names of the remembered days in small text, below the lunar text
    // where the cell is tall enough, else beside the mark of an official
    // day, cut with "…" where their room ends.
    bool namesRemembered = false;
    // The largest face of 休 and 班: drawn as large as the room below the
    // lunar text allows, never smaller than the window's officialMarkFont.
    int largestOfficialMark = officialMarkFont.pixelSize;
    // The mark's room from the cell's left and bottom grid lines.
    int officialMarkInset = 1;
};

// The window's cells.
inline constexpr CellStyle windowCellStyle{};

// The cells of a printed sheet.
inline constexpr CellStyle sheetCellStyle{true, 15, 3};

// The least height of a cell in which 休 and 班 take the largest face of
// `style` below the lunar text, a pixel apart from it and clear of the
// bottom line.
int cellHeightForLargestMark(const CellStyle& style);

// The items of one day cell in drawing order: the filled inside when `fill`
// is given, the day number, then the stem-branch name, officer and mansion
// as the options and the year allow, the lunar text, and the mark of an
// official rest day (休) or make-up workday (班), the names of remembered
// days when the style names them, and the mark of remembered days.
CanvasDrawing cellDrawing(const MonthCell& cell, const CellPlace& place, const DisplayOptions& options,
                          std::optional<QColor> fill, const CellStyle& style = windowCellStyle);

// The mark of remembered days alone (nothing on a cell without them): a
// small red triangle in the cell's upper left corner, which the window draws
// again over today's frame.
CanvasDrawing rememberedMarkDrawing(const MonthCell& cell, const CellPlace& place);
