#include "panel/calendar_mode.h"

#include "core/app_state.h"
#include "panel/detail_refresh.h"
#include "panel/entry_box_date.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// The boxes take the selected moment's date in the mode now chosen, with the
// handlers muted so that no half-written date is read; the refresh then
// finds the moment it already had.
void showSelectedMomentInBoxes(AppState& state)
{
    const std::optional<EntryBoxDate> date = entryBoxDateOf(*state.mainWindow, state.selectedMoment);
    if (!date)
        return;
    const std::int32_t wasMuted = state.entryHandlersMuted;
    state.entryHandlersMuted = 1;
    writeEntryBoxDate(*state.mainWindow, *date);
    state.entryHandlersMuted = wasMuted;
    if (wasMuted == 0)
        refreshDetail(state);
}

} // namespace

void onGregorianRadioClicked(AppState& state)
{
    state.mainWindow->leapMonthBox->setEnabled(false);
    showSelectedMomentInBoxes(state);
}

void onLunarRadioClicked(AppState& state)
{
    state.mainWindow->leapMonthBox->setEnabled(true);
    showSelectedMomentInBoxes(state);
}

void onGregorianCaptionPressed(AppState& state)
{
    MainWindow& window = *state.mainWindow;
    window.leapMonthBox->setEnabled(false);
    window.gregorianRadio->setChecked(true);
    window.lunarRadio->setChecked(false);
    showSelectedMomentInBoxes(state);
}

void onLunarCaptionPressed(AppState& state)
{
    MainWindow& window = *state.mainWindow;
    window.leapMonthBox->setEnabled(true);
    // Selecting first: the exclusive group refuses to clear its only
    // selected box.
    window.lunarRadio->setChecked(true);
    window.gregorianRadio->setChecked(false);
    showSelectedMomentInBoxes(state);
}

void onLeapMonthCaptionPressed(AppState& state)
{
    QCheckBox& box = *state.mainWindow->leapMonthBox;
    box.setCheckState(box.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
