#include "panel/calendar_mode.h"

#include "core/app_state.h"
#include "ui/main_window.h"

#include <QCheckBox>
#include <QRadioButton>

void onGregorianRadioClicked(AppState& state)
{
    state.mainWindow->leapMonthBox->setEnabled(false);
}

void onLunarRadioClicked(AppState& state)
{
    state.mainWindow->leapMonthBox->setEnabled(true);
}

void onGregorianCaptionPressed(AppState& state)
{
    MainWindow& window = *state.mainWindow;
    window.leapMonthBox->setEnabled(false);
    window.gregorianRadio->setChecked(true);
    window.lunarRadio->setChecked(false);
}

void onLunarCaptionPressed(AppState& state)
{
    MainWindow& window = *state.mainWindow;
    window.leapMonthBox->setEnabled(true);
    // Selecting first: the exclusive group refuses to clear its only
    // selected box.
    window.lunarRadio->setChecked(true);
    window.gregorianRadio->setChecked(false);
}

void onLeapMonthCaptionPressed(AppState& state)
{
    QCheckBox& box = *state.mainWindow->leapMonthBox;
    box.setCheckState(box.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
