#include "view/month_grid.h"

#include "engine/date_time_parts.h"
#include "ui/retained_canvas.h"
#include "view/canvas_header.h"
#include "view/cell_drawing.h"
#include "view/month_page_drawing.h"
#include "view/spoken_month.h"

namespace {

// Inside the cell's grid lines, two lines in the highlight's colour: the day
// stands out without looking selected.
CanvasDrawing todayFrame(const CellPlace& place)
{
    CanvasDrawing frame;
    for (int inset = 2; inset <= 3; ++inset) {
        const int left = place.x0 + inset;
        const int top = place.y0 + inset;
        const int right = place.x0 + place.width - inset;
        const int bottom = place.y0 + place.height - inset;
        frame.push_back(LineItem{{left, top}, {right, top}, highlightFill});
        frame.push_back(LineItem{{right, top}, {right, bottom}, highlightFill});
        frame.push_back(LineItem{{right, bottom}, {left, bottom}, highlightFill});
        frame.push_back(LineItem{{left, bottom}, {left, top}, highlightFill});
    }
    return frame;
}

void clearCells(RetainedCanvas& canvas, const PageLayout& layout)
{
    for (int cell = 0; cell < layout.columns * layout.rows; ++cell) {
        const int column = cell % layout.columns;
        const int row = cell / layout.columns;
        canvas.clearRect(column * layout.cell.width + 1, row * layout.cell.height + layout.headerHeight + 1,
                         layout.cell.width - 1, layout.cell.height - 1);
    }
}

CellPlace dayCellPlaceOn(const PageLayout& layout, std::int32_t year, std::int32_t month, std::int32_t day)
{
    return dayCellPlace(blankCellsBeforeFirst(year, month), day, layout.columns, layout.headerHeight,
                        layout.cell.width, layout.cell.height);
}

} // namespace

void paintMonthView(RetainedCanvas& canvas, const MonthPage& page, std::int32_t selected, std::int32_t today)
{
    const PageLayout layout = windowPageLayout(canvas.width(), canvas.height());
    clearCells(canvas, layout);
    paintDrawings(canvas, dayCellsDrawing(page, layout, selected));
    announceMonthView(canvas, page, layout, selected, today);
    if (page.cellOfDay(today) == nullptr)
        return;
    const CellPlace place = dayCellPlaceOn(layout, page.year, page.month, today);
    // The mark of remembered days stays whole over the frame.
    CanvasDrawing frame = todayFrame(place);
    const CanvasDrawing mark = rememberedMarkDrawing(*page.cellOfDay(today), place);
    frame.insert(frame.end(), mark.begin(), mark.end());
    paintDrawing(canvas, frame, cellInside(place));
}

QPoint dayCellMiddle(const RetainedCanvas& canvas, std::int32_t year, std::int32_t month, std::int32_t day)
{
    const CellPlace place = dayCellPlaceOn(windowPageLayout(canvas.width(), canvas.height()), year, month, day);
    return {place.x0 + place.width / 2, place.y0 + place.height / 2};
}
