#include "app/chosen_days_window.h"

#include "engine/date_time_parts.h"
#include "panel/window_show.h"
#include "ui/chosen_days_dialog.h"
#include "ui/main_window.h"
#include "ui/window_state.h"

void openChosenDaysDialog(WindowState& state)
{
    const DateTimeParts selected = partsOf(state.model.selectedMoment);
    auto* dialog = new ChosenDaysDialog(
        {selected.year, selected.month, selected.day},
        [&state](lunarcal::CivilDate day) { applyEvent(state, DayPressed{day.year, day.month, day.day}); },
        state.mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
