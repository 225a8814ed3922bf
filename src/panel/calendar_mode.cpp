#include "panel/calendar_mode.h"

#include "core/app_state.h"
#include "panel/detail_refresh.h"
#include "ui/entry_boxes.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QRadioButton>

#include <optional>

namespace {

// The refresh then finds the moment it already had.
void showSelectedMomentInBoxes(AppState& state)
{
    const std::optional<EntryBoxDate> date = entryBoxDateOf(*state.mainWindow, state.selectedMoment);
    if (!date)
        return;
    writeEntryBoxDate(state, *date);
    if (state.entryHandlersMuted == 0)
        refreshDetail(state);
}

} // namespace

void onGregorianInputChosen(AppState& state)
{
    state.mainWindow->leapMonthBox->setEnabled(false);
    showSelectedMomentInBoxes(state);
}

void onLunarInputChosen(AppState& state)
{
    state.mainWindow->leapMonthBox->setEnabled(true);
    showSelectedMomentInBoxes(state);
}

void onGregorianCaptionPressed(AppState& state)
{
    state.mainWindow->gregorianRadio->setChecked(true);
}

void onLunarCaptionPressed(AppState& state)
{
    state.mainWindow->lunarRadio->setChecked(true);
}

void onLeapMonthCaptionPressed(AppState& state)
{
    QCheckBox& box = *state.mainWindow->leapMonthBox;
    box.setCheckState(box.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
