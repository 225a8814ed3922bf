#include "panel/day_limit.h"

#include "core/app_state.h"
#include "panel/box_numbers.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <cstdint>

namespace {

// Written out rather than asked of the calendar library: the year box may
// hold any number, not only the years a calendar type accepts.
bool isGregorianLeapYear(std::int32_t year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// The number of days of `month`, or 0 for a number that names no month.
std::int32_t gregorianMonthLength(std::int32_t year, std::int32_t month)
{
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isGregorianLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

} // namespace

void limitDayToMonth(AppState& state)
{
    MainWindow& window = *state.mainWindow;
    const std::int32_t length = gregorianMonthLength(boxInteger(window.yearBox), boxInteger(window.monthBox));
    if (length > 0)
        window.dayBox->setSpinMaximum(length);
    const int limit = window.dayBox->spinMaximum();
    // Writing the box raises its own handler, which refreshes the panel for
    // the cut day before the caller goes on.
    if (!atMost(boxNumber(window.dayBox), limit))
        window.dayBox->setText(QString::number(limit));
}
