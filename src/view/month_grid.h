#pragma once

#include "engine/month_page.h"

#include <QPoint>

#include <cstdint>

class RetainedCanvas;

// The day cells of the date canvas: one Gregorian month, Sunday first, 7
// columns by 6 rows below the weekday band.

// Clears the inside of all 42 cells and paints the page's days over them,
// `selected` highlighted and `today` (0 for none) in a quiet frame, so that
// nothing of an earlier month or selection stays behind.
void paintMonthView(RetainedCanvas& canvas, const MonthPage& page, std::int32_t selected, std::int32_t today);

// The middle of `day`'s cell of month `year`-`month` on the canvas, where a
// menu for the day opens from the keyboard.
QPoint dayCellMiddle(const RetainedCanvas& canvas, std::int32_t year, std::int32_t month, std::int32_t day);
