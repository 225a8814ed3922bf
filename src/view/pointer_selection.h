#pragma once

#include <QPoint>

#include <cstdint>

// The day of a month under a point of the date canvas, a canvas of `width`
// x `height` showing that month: 0 for a point on an empty cell, in the
// weekday band or below the grid.
std::int32_t dayUnderPoint(std::int32_t year, std::int32_t month, int width, int height, QPoint point);
