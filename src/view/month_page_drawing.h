#pragma once

#include "engine/month_page.h"
#include "view/canvas_drawing.h"
#include "view/canvas_header.h"
#include "view/cell_drawing.h"

#include <QRect>

#include <cstdint>
#include <vector>

class QPainter;

// A month page as drawing items, and the page drawn on any painter: one
// painter for the window's canvas and the printed sheets.

// Days 1 .. n of the page in `layout`, each within its cell, day `chosen`
// highlighted (0, or a day the month lacks, highlights none), in the
// window's style unless another is given.
std::vector<ClippedDrawing> dayCellsDrawing(const MonthPage& page, const PageLayout& layout,
                                            std::int32_t chosen, const CellStyle& style = windowCellStyle);

// The whole page in `layout`, in its logical pixels, on any painter (an
// image, a printer, a PDF) at the painter's transform: the header, with a
// sheet page's title band when `titled`, the grid lines and the days, day
// `chosen` highlighted. Lines stay lines and texts texts on the device.
void paintMonthPage(QPainter& painter, const MonthPage& page, const PageLayout& layout, std::int32_t chosen,
                    bool titled, const CellStyle& style = windowCellStyle);
