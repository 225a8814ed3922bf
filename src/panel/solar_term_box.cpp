#include "panel/solar_term_box.h"

#include "engine/date_time_parts.h"
#include "panel/window_screen.h"
#include "ui/box_numbers.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"

#include <QLabel>

#include <algorithm>

namespace {

// The term the box's number names: a number outside 1..24 counts as the
// nearer end.
std::int32_t termNumber(const MainWindow& window)
{
    return std::clamp(boxInteger(window.solarTermBox), 1, 24);
}

} // namespace

void showSolarTermMoment(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    const std::string label = solarTermLabel(yearOf(state.model.selectedMoment), termNumber(window));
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
