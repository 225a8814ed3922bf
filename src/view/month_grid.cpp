#include "view/month_grid.h"

#include "core/app_state.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"

namespace {

constexpr int gridCells = 42;

} // namespace

void clearDayGrid(AppState& state)
{
    RetainedCanvas& canvas = *state.mainWindow->dateCanvas;
    for (int cell = 0; cell < gridCells; ++cell) {
        const int column = cell % state.gridColumns;
        const int row = cell / state.gridColumns;
        canvas.clearRect(column * state.cellWidth + 1, row * state.cellHeight + state.headerHeight + 1,
                         state.cellWidth - 1, state.cellHeight - 1);
    }
}

std::int32_t firstWeekdayOfMonth(AppState& state, std::int32_t year, std::int32_t month)
{
    state.viewYear = year;
    state.viewMonth = month;
    return blankCellsBeforeFirst(year, month);
}

CellPlace dayCellPlace(const AppState& state, std::int32_t firstWeekday, std::int32_t day)
{
    return dayCellPlace(firstWeekday, day, state.gridColumns, state.headerHeight, state.cellWidth,
                        state.cellHeight);
}

void repaintSelectedMonth(AppState& state)
{
    clearDayGrid(state);
    paintMonth(state, yearOf(state.selectedMoment), monthOf(state.selectedMoment),
               dayOf(state.selectedMoment));
}

void paintMonth(AppState& state, std::int32_t year, std::int32_t month, std::int32_t chosen)
{
    state.viewYear = year;
    state.viewMonth = month;
    state.viewDay = chosen;
    state.selectedDay = chosen;
    const std::int32_t firstWeekday = firstWeekdayOfMonth(state, year, month);
    const std::int32_t days = daysInMonth(year, month);
    RetainedCanvas& canvas = *state.mainWindow->dateCanvas;
    for (std::int32_t day = 1; day <= days; ++day) {
        // The options are read for every cell, as a user may tick one while a
        // month is painted.
        const DisplayOptions options = displayOptionsOf(*state.mainWindow);
        const CellContent content = fetchCellContent(state, day, options);
        const std::optional<QColor> fill = day == chosen ? std::optional(highlightFill) : std::nullopt;
        const CellPlace place = dayCellPlace(state, firstWeekday, day);
        paintDrawing(canvas, cellDrawing(content, place, options, fill), cellInside(place));
    }
}
