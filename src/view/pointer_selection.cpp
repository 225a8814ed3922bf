#include "view/pointer_selection.h"

#include "engine/date_time_parts.h"
#include "view/canvas_header.h"

namespace {

// Rounds toward minus infinity, so that a point above the grid's top lands in
// row -1, which holds no day.
int floorDivide(int value, int divisor)
{
    const int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

std::int32_t dayUnderPoint(std::int32_t year, std::int32_t month, int width, int height, QPoint point)
{
    const PageLayout layout = windowPageLayout(width, height);
    if (layout.cell.width < 1 || layout.cell.height < 1)
        return 0;
    const int column = floorDivide(point.x(), layout.cell.width);
    const int row = floorDivide(point.y() - layout.headerHeight, layout.cell.height);
    if (row < 0 || row >= layout.rows)
        return 0;
    // A point right of the last column counts on into the next row, as the
    // cells are numbered.
    const std::int32_t day = column + row * layout.columns + 1 - blankCellsBeforeFirst(year, month);
    return day >= 1 && day <= daysInMonth(year, month) ? day : 0;
}
