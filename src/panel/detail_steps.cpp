#include "panel/detail_steps.h"

#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_service.h"
#include "panel/box_numbers.h"
#include "panel/detail_names.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <QCheckBox>

void updateLeapMonthState(WindowState& state)
{
    if (solarToLunar(state.selectedMoment, state.convertedLunar) == 0) {
        return;
    }
    const bool isLeap = state.convertedLunar.isLeap;
    state.leapPrefix = isLeap ? "闰" : "";
    state.mainWindow->leapMonthBox->setChecked(isLeap);
}

void lunarEntryToMoment(WindowState& state)
{
    const MainWindow& window = *state.mainWindow;
    const DateTime day = lunarToSolar(boxInteger(window.yearBox), boxInteger(window.monthBox),
                                      boxInteger(window.dayBox), window.leapMonthBox->isChecked());
    const DateTimeParts date = partsOf(day);
    state.selectedMoment = makeDateTime(date.year, date.month, date.day, boxInteger(window.hourBox),
                                        boxInteger(window.minuteBox));
}

void doubleHourName(WindowState& state)
{
    state.doubleHourText = doubleHourNameOf(hourOf(state.selectedMoment));
}

void yearInChineseNumerals(WindowState& state)
{
    state.lunarYearText = chineseYearNumerals(state.lunarYearText);
}

void lunarMonthDayNames(WindowState& state)
{
    state.monthNameText = lunarMonthLabelName(state.namingMonth);
    state.dayNameText = lunarDayName(state.namingDay);
}
