#include "panel/detail_refresh.h"

#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/lunar_service.h"
#include "engine/number_text.h"
#include "engine/real_to_integer.h"
#include "panel/box_numbers.h"
#include "panel/constellation.h"
#include "panel/detail_names.h"
#include "panel/detail_steps.h"
#include "panel/solar_term_box.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <string>
#include <string_view>

namespace {

// The years the lunar year table covers, and those whose pillars the panel
// names.
constexpr double firstTableYear = 1881;
constexpr double lastTableYear = 2060;
constexpr double firstPillarYear = 1901;
constexpr double lastPillarYear = 2048;

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The five boxes read as one Gregorian moment, to the minute.
DateTime typedGregorianMoment(const MainWindow& window)
{
    const QString text = window.yearBox->text() + '/' + window.monthBox->text() + '/' +
        window.dayBox->text() + '/' + window.hourBox->text() + '/' + window.minuteBox->text();
    return dateTimeFromText(text.toStdString());
}

// The boxes hold a Gregorian date.
void readGregorianEntry(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    window.leapMonthBox->setEnabled(false);
    state.selectedMoment = typedGregorianMoment(window);
}

// The boxes hold a lunar date; a day past the month's end is its last day.
void readLunarEntry(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    window.dayBox->setSpinMaximum(lunarMonthLength(boxInteger(window.yearBox), boxInteger(window.monthBox),
                                                   window.leapMonthBox->isChecked()));
    lunarEntryToMoment(state);
}

// The lunar date and double hour of the selected moment itself, in either
// mode, so that the panel never names a day or an hour the boxes merely hold
// (a lunar 三十 of a 29-day month, an hour 24).
void nameSelectedMoment(WindowState& state)
{
    updateLeapMonthState(state);
    doubleHourName(state);
    state.lunarYearText = textFromNumber(state.convertedLunar.year);
    yearInChineseNumerals(state);
    state.namingDay = state.convertedLunar.day;
    state.namingMonth = state.convertedLunar.month;
}

void showSignAndSolarTerm(WindowState& state, double year)
{
    MainWindow& window = *state.mainWindow;
    if (withinRange(year, firstTableYear, lastTableYear)) {
        state.weekdayText = weekdayName(state.selectedMoment);
        window.label4->setText(
            qText(std::string(constellationName(state.selectedMoment)) + "  " + state.weekdayText));
        fillSolarTermBox(state);
        window.solarTermBox->setEnabled(true);
        return;
    }
    window.label4->clear();
    window.solarTermMoment->clear();
    window.solarTermBox->setEnabled(false);
}

void showPillarsAndLunarDate(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    const StemBranchNames pillars = stemBranchNames(state.selectedMoment);
    state.yearPillar = pillars.year;
    state.monthPillar = pillars.month;
    state.dayPillar = pillars.day;
    state.hourPillar = pillars.hour;
    window.resultBox->setText(qText(state.yearPillar + "  " + state.monthPillar + "  " + state.dayPillar +
                                    "  " + state.hourPillar + "  "));
    window.zodiacLabel->setText(qText(zodiacAnimal(state.selectedMoment)));
    lunarMonthDayNames(state);
    window.label2->setText(qText(state.lunarYearText + "年 " + state.leapPrefix + state.monthNameText +
                                 "月 " + state.dayNameText + " " + state.doubleHourText));
}

} // namespace

void refreshDetail(WindowState& state)
{
    MainWindow& window = *state.mainWindow;
    window.yearBox->setSpinRange(firstDateTimeYear, lastDateTimeYear);
    const double year = boxNumber(window.yearBox);
    if (!withinRange(year, firstDateTimeYear, lastDateTimeYear)) {
        return;
    }
    window.leapMark->setText(isLeapYear(truncateToInt32(year)) ? QStringLiteral("闰年") : QString());
    if (window.gregorianRadio->isChecked()) {
        readGregorianEntry(state);
    }
    if (window.lunarRadio->isChecked()) {
        readLunarEntry(state);
    }
    nameSelectedMoment(state);
    showSignAndSolarTerm(state, year);
    window.label1->setText(qText("公元" + dateTimeText(state.selectedMoment)));
    window.label3->setText(QStringLiteral(" 年    月    日    时"));
    if (!withinRange(year, firstPillarYear, lastPillarYear)) {
        window.resultBox->clear();
        window.zodiacLabel->clear();
        window.label2->clear();
        return;
    }
    showPillarsAndLunarDate(state);
}
