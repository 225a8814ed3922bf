#include "panel/day_limit.h"

#include "core/app_state.h"
#include "engine/date_time_parts.h"
#include "panel/box_numbers.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <cstdint>

void limitDayToMonth(AppState& state)
{
    MainWindow& window = *state.mainWindow;
    const std::int32_t length = daysInMonth(boxInteger(window.yearBox), boxInteger(window.monthBox));
    if (length > 0)
        window.dayBox->setSpinMaximum(length);
    const int limit = window.dayBox->spinMaximum();
    // Writing the box raises its own handler, which refreshes the panel for
    // the cut day before the caller goes on.
    if (!atMost(boxNumber(window.dayBox), limit))
        window.dayBox->setText(QString::number(limit));
}
