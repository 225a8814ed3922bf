#include "panel/calendar_mode.h"

#include "ui/window_state.h"
#include "panel/detail_refresh.h"
#include "ui/entry_boxes.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QRadioButton>

#include <optional>

namespace {

// The refresh then finds the moment it already had.
void showSelectedMomentInBoxes(WindowState& state)
{
    const std::optional<EntryBoxDate> date = entryBoxDateOf(*state.mainWindow, state.selectedMoment);
    if (!date)
        return;
    writeEntryBoxDate(state, *date);
    if (state.entryHandlersMuted == 0)
        refreshDetail(state);
}

} // namespace

void onGregorianInputChosen(WindowState& state)
{
    state.mainWindow->leapMonthBox->setEnabled(false);
    showSelectedMomentInBoxes(state);
}

void onLunarInputChosen(WindowState& state)
{
    state.mainWindow->leapMonthBox->setEnabled(true);
    showSelectedMomentInBoxes(state);
}

void onGregorianCaptionPressed(WindowState& state)
{
    state.mainWindow->gregorianRadio->setChecked(true);
}

void onLunarCaptionPressed(WindowState& state)
{
    state.mainWindow->lunarRadio->setChecked(true);
}

void onLeapMonthCaptionPressed(WindowState& state)
{
    QCheckBox& box = *state.mainWindow->leapMonthBox;
    box.setCheckState(box.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
