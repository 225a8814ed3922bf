#include "panel/detail_steps.h"

#include "core/app_state.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_service.h"
#include "panel/box_numbers.h"
#include "panel/detail_names.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <QCheckBox>

void updateLeapMonthState(AppState& state)
{
    if (solarToLunar(state.selectedMoment, state.convertedLunar) == 0) {
        return;
    }
    const bool isLeap = state.convertedLunar.isLeap;
    state.leapPrefix = isLeap ? "闰" : "";
    state.mainWindow->leapMonthBox->setChecked(isLeap);
}

void lunarEntryToMoment(AppState& state)
{
    const MainWindow& window = *state.mainWindow;
    const DateTime day = lunarToSolar(boxInteger(window.yearBox), boxInteger(window.monthBox),
                                      boxInteger(window.dayBox), window.leapMonthBox->isChecked());
    const DateTimeParts date = partsOf(day);
    state.selectedMoment = makeDateTime(date.year, date.month, date.day, boxInteger(window.hourBox),
                                        boxInteger(window.minuteBox));
}

void doubleHourName(AppState& state)
{
    state.doubleHourText = doubleHourNameOf(hourOf(state.selectedMoment));
}

void yearInChineseNumerals(AppState& state)
{
    state.lunarYearText = chineseYearNumerals(state.lunarYearText);
}

void lunarMonthDayNames(AppState& state)
{
    state.monthNameText = lunarMonthLabelName(state.namingMonth);
    state.dayNameText = lunarDayName(state.namingDay);
}
