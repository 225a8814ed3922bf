#pragma once

#include "engine/month_page.h"
#include "view/canvas_drawing.h"
#include "view/canvas_header.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

// A month page as drawing items, and the page drawn off screen: one painter
// for the window's canvas and the printed sheets.

// Days 1 .. n of the page in `layout`, each within its cell, day `chosen`
// highlighted (0, or a day the month lacks, highlights none).
std::vector<ClippedDrawing> dayCellsDrawing(const MonthPage& page, const PageLayout& layout,
                                            std::int32_t chosen);

// The page of a printed sheet, `size` logical pixels with its title band,
// drawn at `scale` pixels per logical pixel on white, no day highlighted.
QImage sheetPageImage(const MonthPage& page, QSize size, qreal scale);
