#include "panel/date_entry.h"

#include "core/app_state.h"
#include "engine/date_time_parts.h"
#include "panel/day_limit.h"
#include "panel/detail_refresh.h"
#include "ui/main_window.h"
#include "view/month_grid.h"
#include "view/pointer_selection.h"

#include <QRadioButton>

namespace {

bool muted(const AppState& state)
{
    return state.entryHandlersMuted != 0;
}

void refreshAfterDateChange(AppState& state)
{
    if (muted(state))
        return;
    limitDayToMonth(state);
    refreshDetail(state);
    repaintSelectedMonth(state);
}

void refreshAfterTimeChange(AppState& state)
{
    if (muted(state))
        return;
    refreshDetail(state);
}

} // namespace

void onYearBoxChanged(AppState& state)
{
    refreshAfterDateChange(state);
}

void onMonthBoxChanged(AppState& state)
{
    refreshAfterDateChange(state);
}

void onDayBoxChanged(AppState& state)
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

void onHourBoxChanged(AppState& state)
{
    refreshAfterTimeChange(state);
}

void onMinuteBoxChanged(AppState& state)
{
    refreshAfterTimeChange(state);
}
