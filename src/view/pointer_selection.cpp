#include "view/pointer_selection.h"

#include "ui/window_state.h"
#include "data/official_month_page.h"
#include "engine/date_time_parts.h"
#include "engine/month_page.h"
#include "ui/entry_boxes.h"
#include "ui/main_window.h"
#include "ui/pending_events.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "view/advice_panel.h"
#include "view/cell_drawing.h"
#include "view/display_options.h"
#include "view/month_grid.h"
#include "view/spoken_month.h"

#include <QRadioButton>

#include <optional>

namespace {

// Rounds toward minus infinity, so that a press above the grid's top lands in
// row -1, which holds no day.
int floorDivide(int value, int divisor)
{
    const int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

bool isDayOfMonth(std::int32_t year, std::int32_t month, std::int32_t day)
{
    return day >= 1 && day <= daysInMonth(year, month);
}

} // namespace

void onDateCanvasPress(WindowState& state, int x, int y)
{
    state.pointerSelection = 1;
    // The press picks from the month of the selected moment, which it shows.
    state.viewYear = yearOf(state.selectedMoment);
    state.viewMonth = monthOf(state.selectedMoment);
    const std::int32_t firstWeekday = blankCellsBeforeFirst(state.viewYear, state.viewMonth);
    if (state.cellWidth < 1 || state.cellHeight < 1)
        return;
    const int column = floorDivide(x, state.cellWidth);
    const int row = floorDivide(y - state.headerHeight, state.cellHeight);
    if (row < 0)
        return;
    const std::int32_t day = column + row * state.gridColumns + 1 - firstWeekday;
    if (day == state.selectedDay)
        return;
    selectDay(state, state.viewYear, state.viewMonth, day);
}

void selectDay(WindowState& state, std::int32_t year, std::int32_t month, std::int32_t day)
{
    if (!isDayOfMonth(year, month, day))
        return;
    moveSelection(state, month, day);
    MainWindow& window = *state.mainWindow;
    if (window.gregorianRadio->isChecked())
        window.dayBox->setText(QString::number(day));
    if (window.lunarRadio->isChecked()) {
        // The pressed day's whole lunar date: its lunar day alone, read with
        // the month in the boxes, would name another day.
        const std::optional<EntryBoxDate> date = entryBoxDateOf(window, makeDateTime(year, month, day));
        if (!date)
            return;
        writeEntryBoxMonth(state, *date);
        window.dayBox->setText(QString::number(date->day));
    }
}

void moveSelection(WindowState& state, std::int32_t month, std::int32_t day)
{
    paintDayCell(state, month, day, highlightFill);
    // The advice of the day the highlight moved to, the only place it is shown.
    if (isDayOfMonth(state.viewYear, month, day) && isAlmanacYear(state.viewYear))
        writeAdvicePanel(state, month, day);
    if (day != state.selectedDay) {
        processPendingEvents();
        paintDayCell(state, month, state.selectedDay, plainFill);
    }
    processPendingEvents();
    state.selectedDay = day;
    RetainedCanvas& canvas = *state.mainWindow->dateCanvas;
    announceMonthView(
        canvas, withOfficialDays(monthPage(state.tables, state.viewYear, month, displayOptionsOf(*state.mainWindow))),
        windowPageLayout(state, canvas.width()), day, 0);
}

void paintDayCell(WindowState& state, std::int32_t month, std::int32_t day, const QColor& fill)
{
    state.viewMonth = month;
    const std::int32_t firstWeekday = blankCellsBeforeFirst(state.viewYear, month);
    // A day the month does not have (the old highlight of a longer month) has
    // no cell to repaint.
    if (!isDayOfMonth(state.viewYear, month, day))
        return;
    const DisplayOptions options = displayOptionsOf(*state.mainWindow);
    const MonthCell cell = monthCell(state.tables, state.viewYear, month, day, options);
    const CellPlace place = dayCellPlace(state, firstWeekday, day);
    paintDrawing(*state.mainWindow->dateCanvas, cellDrawing(cell, place, options, fill), cellInside(place));
}
