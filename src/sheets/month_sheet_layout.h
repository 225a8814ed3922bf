#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

// Where the months of a sheet lie on a page: a grid of equal blocks chosen
// for the page's shape, as large as the printable area allows, so that a
// year on A3 landscape is drawn larger than on A4 portrait, not merely
// centred in more white.

// The date canvas with a sheet's title band, in logical pixels: the size a
// month is drawn at before it is scaled to its block.
inline constexpr QSizeF monthPageSize{421, 375};

// The shape of a month block whose cells have the window's proportions.
inline constexpr double monthBlockAspect = 421.0 / 375.0;

// How far a block's width-to-height ratio may stray from monthBlockAspect
// (a factor either way) so that the months fill the page's other direction
// too: a single month on a portrait page gets taller cells, two months side
// by side on a landscape page wider ones.
inline constexpr double monthBlockStretch = 1.5;

struct MonthSheetLayout {
    int columns = 0;
    int rows = 0;
    // The band of the sheet's title; empty for a sheet without one.
    QRectF title;
    // One block per month, row by row.
    std::vector<QRectF> months;
};

// The blocks of `months` months (at least 1) on a printable area of
// `printable` (in any unit; the result is in the same), with a title band
// above when `titled`. The grid is the one of columns x rows that holds the
// months without an empty row and gives the largest blocks; the blocks keep
// within monthBlockStretch of monthBlockAspect, and the grid is centred.
MonthSheetLayout monthSheetLayout(const QSizeF& printable, int months, bool titled);

// How many times its size on the window a month's text is drawn in `block`
// when the month is drawn at `page` (monthPageSize, or taller where its rows
// need it): by the block's narrower direction against `page`, so that the
// text grows with the cells and no line of it outgrows its cell when the
// block is stretched.
double monthTextScale(const QRectF& block, const QSizeF& page);
