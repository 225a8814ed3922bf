#include "panel/detail_refresh.h"

#include "engine/date_time_parts.h"
#include "engine/detail_panel.h"
#include "engine/lunar_service.h"
#include "engine/real_to_integer.h"
#include "panel/holiday_line.h"
#include "panel/solar_term_box.h"
#include "ui/box_numbers.h"
#include "ui/entry_boxes.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"

#include <QCheckBox>
#include <QLabel>

#include <string_view>

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The moment the boxes name: a Gregorian date as typed, or the Gregorian day
// of the typed lunar date (a day past the month's end being its last day), at
// the typed hour and minute. Each field is limited to its range first.
DateTime momentOfEntry(const TypedEntry& entry)
{
    if (!entry.lunar)
        return makeDateTime(entry.year, entry.month, entry.day, entry.hour, entry.minute);
    const DateTimeParts date = partsOf(lunarToSolar(entry.year, entry.month, entry.day, entry.leapTicked));
    return makeDateTime(date.year, date.month, date.day, entry.hour, entry.minute);
}

// In lunar input the day box spins to the entered lunar month's length;
// Gregorian input keeps the leap-month box disabled.
void fitEntryBoxes(MainWindow& window, const TypedEntry& entry)
{
    if (entry.lunar)
        window.dayBox->setSpinMaximum(lunarMonthLength(entry.year, entry.month, entry.leapTicked));
    else
        window.leapMonthBox->setEnabled(false);
}

void showPanel(MainWindow& window, const DetailPanel& panel)
{
    window.leapMark->setText(qText(panel.leapMark));
    if (panel.converted)
        window.leapMonthBox->setChecked(panel.convertedLunar.isLeap);
    window.label1->setText(qText(panel.momentLine));
    window.label2->setText(qText(panel.lunarLine));
    window.label3->setText(qText(panel.pillarHeader));
    const DateTimeParts day = partsOf(panel.selectedMoment);
    window.label4->setText(qText(signLineWithHoliday(panel.signLine, {day.year, day.month, day.day})));
    window.resultBox->setText(qText(panel.pillarLine));
    window.zodiacLabel->setText(qText(panel.zodiac));
}

void showSolarTerm(WindowState& state, bool shown)
{
    MainWindow& window = *state.mainWindow;
    window.solarTermBox->setEnabled(shown);
    if (shown) {
        fillSolarTermBox(state);
        return;
    }
    window.solarTermMoment->clear();
}

} // namespace

void refreshDetail(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    window.yearBox->setSpinRange(firstDateTimeYear, lastDateTimeYear);
    const TypedEntry entry = readTypedEntry(window);
    if (!withinRange(entry.yearNumber, firstDateTimeYear, lastDateTimeYear))
        return;
    fitEntryBoxes(window, entry);
    const DetailPanel panel = detailPanelOf(momentOfEntry(entry), truncateToInt32(entry.yearNumber));
    state.selectedMoment = panel.selectedMoment;
    if (panel.converted)
        state.convertedLunar = panel.convertedLunar;
    showPanel(window, panel);
    showSolarTerm(state, panel.tableYear);
}
