#include "view/month_page_drawing.h"

#include "engine/date_time_parts.h"
#include "ui/calendar_colors.h"
#include "view/cell_drawing.h"

#include <QPainter>

#include <optional>

std::vector<ClippedDrawing> dayCellsDrawing(const MonthPage& page, const PageLayout& layout,
                                            std::int32_t chosen, const CellStyle& style)
{
    const std::int32_t blanks = blankCellsBeforeFirst(page.year, page.month);
    std::vector<ClippedDrawing> cells;
    for (std::int32_t day = 1; day <= daysInMonth(page.year, page.month); ++day) {
        const CellPlace place = dayCellPlace(blanks, day, layout.columns, layout.headerHeight, layout.cell.width,
                                             layout.cell.height);
        const std::optional<QColor> fill = day == chosen ? std::optional(highlightFill) : std::nullopt;
        cells.push_back({cellInside(place), cellDrawing(*page.cellOfDay(day), place, page.options, fill, style)});
    }
    return cells;
}

void paintMonthPage(QPainter& painter, const MonthPage& page, const PageLayout& layout, std::int32_t chosen,
                    bool titled, const CellStyle& style)
{
    paintDrawing(painter, canvasHeaderDrawing(layout, titled ? &page : nullptr));
    paintDrawings(painter, dayCellsDrawing(page, layout, chosen, style));
}
