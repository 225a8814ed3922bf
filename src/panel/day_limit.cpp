#include "panel/day_limit.h"

#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_service.h"
#include "ui/box_numbers.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <QCheckBox>
#include <QRadioButton>

#include <cstdint>

namespace {

// 0 for a month box outside 1..12.
std::int32_t lengthOfTypedMonth(const MainWindow& window)
{
    const std::int32_t year = boxInteger(window.yearBox);
    const std::int32_t month = boxInteger(window.monthBox);
    if (month < 1 || month > 12)
        return 0;
    if (window.lunarRadio->isChecked())
        return lunarMonthLength(year, month, window.leapMonthBox->isChecked());
    return daysInMonth(year, month);
}

} // namespace

void limitDayToMonth(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    const std::int32_t length = lengthOfTypedMonth(window);
    if (length > 0)
        window.dayBox->setSpinMaximum(length);
    const int limit = window.dayBox->spinMaximum();
    // Writing the box raises its own handler, which refreshes the panel for
    // the cut day before the caller goes on.
    if (!atMost(boxNumber(window.dayBox), limit))
        window.dayBox->setText(QString::number(limit));
}
