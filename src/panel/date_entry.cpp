#include "panel/date_entry.h"

#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "panel/day_limit.h"
#include "panel/detail_refresh.h"
#include "ui/entry_boxes.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"
#include "view/month_grid.h"
#include "view/pointer_selection.h"

#include <QRadioButton>

#include <optional>

namespace {

bool muted(const WindowState& state)
{
    return state.entryHandlersMuted != 0;
}

void refreshAfterDateChange(WindowState& state)
{
    if (muted(state))
        return;
    limitDayToMonth(state);
    refreshDetail(state);
    repaintSelectedMonth(state);
}

// The number of `box` in the moment the panel shows, in the input mode chosen.
std::optional<std::int32_t> numberInUse(const MainWindow& window, const SpinEdit& box, DateTime moment)
{
    if (&box == window.hourBox)
        return hourOf(moment);
    if (&box == window.minuteBox)
        return minuteOf(moment);
    const std::optional<EntryBoxDate> date = entryBoxDateOf(window, moment);
    if (!date)
        return std::nullopt;
    if (&box == window.yearBox)
        return date->year;
    if (&box == window.monthBox)
        return date->month;
    return date->day;
}

void refreshAfterTimeChange(WindowState& state)
{
    if (muted(state))
        return;
    refreshDetail(state);
}

} // namespace

void onYearBoxChanged(WindowState& state)
{
    refreshAfterDateChange(state);
}

void onMonthBoxChanged(WindowState& state)
{
    refreshAfterDateChange(state);
}

void onDayBoxChanged(WindowState& state)
{
    if (muted(state))
        return;
    refreshDetail(state);
    const MainWindow& window = *state.mainWindow;
    if (window.gregorianRadio->isChecked() && state.pointerSelection == 0)
        moveSelection(state, monthOf(state.selectedMoment), dayOf(state.selectedMoment));
    if (window.lunarRadio->isChecked())
        repaintSelectedMonth(state);
}

void onHourBoxChanged(WindowState& state)
{
    refreshAfterTimeChange(state);
}

void onMinuteBoxChanged(WindowState& state)
{
    refreshAfterTimeChange(state);
}

void onEntryBoxLeft(WindowState& state, SpinEdit& box)
{
    // A closing window takes the focus from its box as well.
    if (muted(state) || state.mainWindow == nullptr)
        return;
    const std::optional<std::int32_t> used = numberInUse(*state.mainWindow, box, state.selectedMoment);
    if (used && box.text() != QString::number(*used))
        writeEntryBoxNumber(state, box, *used);
}

void showDayInBoxes(WindowState& state, DateTime day)
{
    const std::optional<EntryBoxDate> date = entryBoxDateOf(*state.mainWindow, day);
    if (!date)
        return;
    // Not a press on the canvas: the day's highlight is painted with the month.
    state.pointerSelection = 0;
    writeEntryBoxDate(state, *date);
    limitDayToMonth(state);
    refreshDetail(state);
    repaintSelectedMonth(state);
}
