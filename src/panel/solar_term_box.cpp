#include "panel/solar_term_box.h"

#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/detail_names.h"
#include "engine/lunar_service.h"
#include "ui/box_numbers.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <string>

namespace {

// The year the box's term number counts in.
std::int32_t termYear(const WindowState& state)
{
    const MainWindow& window = *state.mainWindow;
    return window.gregorianRadio->isChecked() ? boxInteger(window.yearBox) : yearOf(state.selectedMoment);
}

// The term the box's number names: the service takes a number outside 1..24
// as the nearer end.
std::int32_t termNumber(const MainWindow& window)
{
    return std::clamp(boxInteger(window.solarTermBox), 1, 24);
}

} // namespace


void fillSolarTermBox(WindowState& state)
{
    const std::int32_t term = halfMonthTermNumber(monthOf(state.selectedMoment), dayOf(state.selectedMoment));
    state.mainWindow->solarTermBox->setText(QString::number(term));
    showSolarTermMoment(state);
}

void showSolarTermMoment(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    const DateTime moment = solarTermMoment(termYear(state), termNumber(window));
    const std::string label = dateTimeText(moment) + " " + solarTermNameOnDay(moment);
    window.solarTermMoment->setText(QString::fromStdString(label));
}

void onSolarTermBoxLeft(WindowState& state)
{
    // A closing window takes the focus from its box as well.
    if (state.mainWindow == nullptr)
        return;
    SpinEdit& box = *state.mainWindow->solarTermBox;
    const QString shown = QString::number(termNumber(*state.mainWindow));
    if (box.text() != shown)
        box.setText(shown);
}
