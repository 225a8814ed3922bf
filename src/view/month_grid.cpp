#include "view/month_grid.h"

#include "ui/window_state.h"
#include "data/official_month_page.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "view/display_options.h"
#include "view/month_page_drawing.h"
#include "view/spoken_month.h"

namespace {

constexpr int gridCells = 42;

} // namespace

void clearDayGrid(WindowState& state)
{
    RetainedCanvas& canvas = *state.mainWindow->dateCanvas;
    for (int cell = 0; cell < gridCells; ++cell) {
        const int column = cell % state.gridColumns;
        const int row = cell / state.gridColumns;
        canvas.clearRect(column * state.cellWidth + 1, row * state.cellHeight + state.headerHeight + 1,
                         state.cellWidth - 1, state.cellHeight - 1);
    }
}

CellPlace dayCellPlace(const WindowState& state, std::int32_t firstWeekday, std::int32_t day)
{
    return dayCellPlace(firstWeekday, day, state.gridColumns, state.headerHeight, state.cellWidth,
                        state.cellHeight);
}

void repaintSelectedMonth(WindowState& state)
{
    clearDayGrid(state);
    paintMonth(state, yearOf(state.selectedMoment), monthOf(state.selectedMoment),
               dayOf(state.selectedMoment));
}

void paintMonth(WindowState& state, std::int32_t year, std::int32_t month, std::int32_t chosen)
{
    state.viewYear = year;
    state.viewMonth = month;
    state.selectedDay = chosen;
    RetainedCanvas& canvas = *state.mainWindow->dateCanvas;
    const MonthPage page =
        withOfficialDays(monthPage(state.tables, year, month, displayOptionsOf(*state.mainWindow)));
    const PageLayout layout = windowPageLayout(state, canvas.width());
    paintDrawings(canvas, dayCellsDrawing(page, layout, chosen));
    announceMonthView(canvas, page, layout, chosen, 0);
}
