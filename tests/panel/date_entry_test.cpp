#include "app/window_events.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_service.h"
#include "panel/window_show.h"
#include "ui/main_window.h"
#include "ui/press_label.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "ui/window_state.h"
#include "view/canvas_header.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const QColor highlight(180, 180, 255);
const QColor canaryColour(255, 0, 0);

struct Moment {
    int year;
    int month;
    int day;
    int hour;
    int minute;
};

// The real window with its events bound as the program binds them, showing a
// date as the program shows it: the model at the date, then the show step.
class DateEntryTest : public ::testing::Test {
protected:
    DateEntryTest()
    {
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        paintCanvasHeader(*window->dateCanvas);
    }

    // The date in the input mode chosen: a lunar date in lunar input.
    void startAt(const Moment& moment)
    {
        DateTimeParts day{moment.year, moment.month, moment.day};
        if (state.model.inputMode == InputMode::Lunar)
            day = partsOf(lunarToSolar(moment.year, moment.month, moment.day, false));
        state.model.selectedMoment = makeDateTime(day.year, day.month, day.day, moment.hour, moment.minute);
        showModel(state);
    }

    void typeInto(SpinEdit* box, const QString& text) const { user().typeInto(box, text); }
    void press(QWidget* control) const { user().press(control); }

    QImage drawn() const { return user().drawn(); }
    QPoint centreOf(int cell) const { return user().centreOf(cell); }
    static int cellOf(int year, int month, int day) { return WindowDriver::cellOf(year, month, day); }
    std::vector<int> highlightedCells() const { return user().cellsFilled(highlight); }

    // The last cell never holds a day, so only a repaint of the whole grid
    // wipes a mark drawn there.
    QPoint canaryPoint() const { return centreOf(41); }
    void drawCanary()
    {
        RetainedCanvas& canvas = *window->dateCanvas;
        const QColor pen = canvas.penColor();
        canvas.setPenColor(canaryColour);
        canvas.drawLine(canaryPoint().x() - 5, canaryPoint().y(), canaryPoint().x() + 5, canaryPoint().y());
        canvas.setPenColor(pen);
    }
    bool canaryAlive() const { return QColor(drawn().pixel(canaryPoint())) == canaryColour; }

    // The panel and the month show the moment, its day highlighted.
    void expectShown(const Moment& moment) const
    {
        const DateTime expected =
            makeDateTime(moment.year, moment.month, moment.day, moment.hour, moment.minute);
        EXPECT_EQ(state.model.selectedMoment, expected);
        EXPECT_EQ(window->label1->text(),
                  QStringLiteral("公元%1-%2-%3 %4:%5:00")
                      .arg(moment.year, 4, 10, QLatin1Char('0'))
                      .arg(moment.month, 2, 10, QLatin1Char('0'))
                      .arg(moment.day, 2, 10, QLatin1Char('0'))
                      .arg(moment.hour, 2, 10, QLatin1Char('0'))
                      .arg(moment.minute, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(highlightedCells(), std::vector<int>{cellOf(moment.year, moment.month, moment.day)});
    }

    WindowState state;
    std::unique_ptr<MainWindow> window;
    WindowDriver user() const { return WindowDriver(*window); }
};

TEST_F(DateEntryTest, TypingAYearRefreshesThePanelAndRepaintsTheMonth)
{
    startAt({2001, 1, 31, 12, 0});
    drawCanary();
    typeInto(window->yearBox, QStringLiteral("2024"));
    expectShown({2024, 1, 31, 12, 0});
    EXPECT_FALSE(canaryAlive());
}

TEST_F(DateEntryTest, SpinningTheMonthRefreshesThePanelAndRepaintsTheMonth)
{
    startAt({2024, 1, 15, 9, 30});
    drawCanary();
    QTest::mouseClick(window->monthBox->upButton(), Qt::LeftButton);
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("2"));
    expectShown({2024, 2, 15, 9, 30});
    EXPECT_FALSE(canaryAlive());
}

struct FebruaryCase {
    int year;
    int lastDay;
};

class DayLimitTest : public DateEntryTest, public ::testing::WithParamInterface<FebruaryCase> { };

TEST_P(DayLimitTest, TheThirtyFirstOfJanuaryBecomesTheLastOfFebruary)
{
    const auto [year, lastDay] = GetParam();
    startAt({year, 1, 31, 12, 0});
    QTest::keyClick(window->monthBox, Qt::Key_Up);
    EXPECT_EQ(window->dayBox->text(), QString::number(lastDay));
    EXPECT_EQ(window->dayBox->spinMaximum(), lastDay);
    expectShown({year, 2, lastDay, 12, 0});
}

INSTANTIATE_TEST_SUITE_P(GregorianLeapYears, DayLimitTest,
                         ::testing::Values(FebruaryCase{2001, 28}, FebruaryCase{2000, 29},
                                           FebruaryCase{1900, 28}),
                         [](const auto& info) { return "Year" + std::to_string(info.param.year); });

TEST_F(DateEntryTest, FromFebruaryToMarchTheLimitRisesAndTheDayStays)
{
    startAt({2001, 1, 31, 12, 0});
    QTest::keyClick(window->monthBox, Qt::Key_Up);
    ASSERT_EQ(window->dayBox->spinMaximum(), 28);
    QTest::keyClick(window->monthBox, Qt::Key_Up);
    EXPECT_EQ(window->dayBox->spinMaximum(), 31);
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("28"));
    expectShown({2001, 3, 28, 12, 0});
}

TEST_F(DateEntryTest, ChangingTheYearLimitsFebruaryByTheLeapYearRule)
{
    startAt({2000, 2, 29, 8, 0});
    QTest::keyClick(window->yearBox, Qt::Key_Up);
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("28"));
    EXPECT_EQ(window->dayBox->spinMaximum(), 28);
    expectShown({2001, 2, 28, 8, 0});

    QTest::keyClick(window->yearBox, Qt::Key_Down);
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("28")) << "a longer month does not lengthen the day";
    EXPECT_EQ(window->dayBox->spinMaximum(), 29);
    expectShown({2000, 2, 28, 8, 0});
}

TEST_F(DateEntryTest, TheDayBoxMovesTheHighlightAndLeavesNoFrameBehind)
{
    startAt({2001, 1, 31, 12, 0});
    QTest::keyClick(window->dayBox, Qt::Key_Down);
    expectShown({2001, 1, 30, 12, 0});
    typeInto(window->dayBox, QStringLiteral("5"));
    expectShown({2001, 1, 5, 12, 0});
    // Pressed days leave no outline on the cells they leave.
    for (const int day : {15, 16, 17}) {
        QTest::mouseClick(window->dateCanvas, Qt::LeftButton, {}, centreOf(cellOf(2001, 1, day)));
        expectShown({2001, 1, day, 12, 0});
    }
    state.model.selectedMoment = makeDateTime(2001, 1, 17, 12, 0);
    const QImage pressed = drawn();
    state.shownMonth.reset();
    showModel(state);
    EXPECT_TRUE(drawn() == pressed) << "the presses painted what the show step paints";
}

TEST_F(DateEntryTest, HourAndMinuteEditsRefreshThePanelAndLeaveTheGrid)
{
    startAt({2001, 1, 31, 12, 0});
    const QImage before = drawn();

    typeInto(window->hourBox, QStringLiteral("8"));
    expectShown({2001, 1, 31, 8, 0});
    QTest::keyClick(window->minuteBox, Qt::Key_Up);
    expectShown({2001, 1, 31, 8, 1});
    typeInto(window->minuteBox, QStringLiteral("45"));
    expectShown({2001, 1, 31, 8, 45});
    EXPECT_TRUE(drawn() == before);
}

TEST_F(DateEntryTest, NumbersTheProgramWritesRunNoHandler)
{
    startAt({2001, 1, 31, 12, 0});
    const DateTime before = state.model.selectedMoment;
    window->yearBox->setText(QStringLiteral("2004"));
    window->monthBox->setText(QStringLiteral("2"));
    EXPECT_EQ(state.model.selectedMoment, before);
    showModel(state);
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("2001")) << "the boxes show the model";
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("1"));
}

TEST_F(DateEntryTest, CaptionsAndRadioBoxesSwitchTheModeAndKeepTheDay)
{
    startAt({2001, 1, 31, 12, 0});
    const QString panelBefore = window->label1->text();
    const DateTime momentBefore = state.model.selectedMoment;
    struct Step {
        QWidget* pressed;
        bool lunar;
    };
    const Step steps[] = {
        {window->lunarCaption, true},
        {window->gregorianCaption, false},
        {window->lunarRadio, true},
        {window->gregorianRadio, false},
    };
    for (const auto& [pressed, lunar] : steps) {
        press(pressed);
        EXPECT_EQ(window->lunarRadio->isChecked(), lunar) << pressed->objectName().toStdString();
        EXPECT_EQ(window->gregorianRadio->isChecked(), !lunar);
        EXPECT_EQ(window->leapMonthBox->isEnabled(), lunar);
        EXPECT_EQ(state.model.selectedMoment, momentBefore);
        EXPECT_EQ(window->label1->text(), panelBefore);
    }
}

TEST_F(DateEntryTest, SwitchingTheModeWritesTheSelectedDayInTheNewCalendar)
{
    startAt({2009, 7, 1, 12, 0});
    press(window->lunarCaption);
    // 2009-07-01 is the 9th of the leap fifth month of 2009.
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("2009"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("5"));
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("9"));
    EXPECT_TRUE(window->leapMonthBox->isChecked());
    expectShown({2009, 7, 1, 12, 0});

    press(window->gregorianRadio);
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("7"));
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("1"));
    // A day picked now is read as the Gregorian day it is.
    QTest::mouseClick(window->dateCanvas, Qt::LeftButton, {}, centreOf(cellOf(2009, 7, 20)));
    expectShown({2009, 7, 20, 12, 0});
}

TEST_F(DateEntryTest, InGregorianInputTheLeapCaptionChangesNothing)
{
    startAt({2001, 1, 31, 12, 0});
    ASSERT_FALSE(window->leapMonthBox->isEnabled());
    press(window->leapMonthCaption);
    EXPECT_FALSE(window->leapMonthBox->isChecked()) << "2001-01-31 is in no leap month";
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2001, 1, 31, 12, 0));
}

struct LunarCase {
    int lunarYear;
    bool leapTicked;
    Moment shown;
    bool leapAfter;
    int monthLength;
};

// Lunar input of the 1st of month 2, then the leap tick as given.
class LunarEntryTest : public DateEntryTest, public ::testing::WithParamInterface<LunarCase> { };

TEST_P(LunarEntryTest, TheTickRecomputesAtOnceAndClearsWithoutALeapMonth)
{
    const LunarCase& lunar = GetParam();
    press(window->lunarCaption);
    startAt({lunar.lunarYear, 2, 1, 12, 0});
    if (lunar.leapTicked)
        press(window->leapMonthCaption);
    expectShown(lunar.shown);
    EXPECT_EQ(window->leapMonthBox->isChecked(), lunar.leapAfter);
    EXPECT_EQ(window->dayBox->spinMaximum(), lunar.monthLength);
}

// 2023 has a leap second month (2023-03-22, 29 days) after its second month
// (2023-02-20, 30 days); 2024 has no leap month, so a ticked box falls back to
// the second month (2024-03-10) and is cleared.
INSTANTIATE_TEST_SUITE_P(LeapMonths, LunarEntryTest,
                         ::testing::Values(LunarCase{2023, true, {2023, 3, 22, 12, 0}, true, 29},
                                           LunarCase{2023, false, {2023, 2, 20, 12, 0}, false, 30},
                                           LunarCase{2024, true, {2024, 3, 10, 12, 0}, false, 30}),
                         [](const auto& info) {
                             return "Year" + std::to_string(info.param.lunarYear) +
                                 (info.param.leapTicked ? "LeapTicked" : "LeapClear");
                         });

TEST_F(DateEntryTest, TheLeapTickMovesTheGridAndThePanelAtOnce)
{
    press(window->lunarCaption);
    startAt({2023, 2, 6, 12, 0});
    expectShown({2023, 2, 25, 12, 0});
    press(window->leapMonthBox);
    EXPECT_TRUE(window->label2->text().contains(QStringLiteral(" 闰二月 初六 "))) << window->label2->text().toStdString();
    expectShown({2023, 3, 27, 12, 0});
    press(window->leapMonthCaption);
    EXPECT_FALSE(window->leapMonthBox->isChecked());
    expectShown({2023, 2, 25, 12, 0});
    QTest::keyClick(window->dayBox, Qt::Key_Up);
    expectShown({2023, 2, 26, 12, 0});
}

struct LunarLimitCase {
    int lunarYear;
    int fromMonth;
    int toMonth;
    const char* dayAfter;
    int limit;
    Moment shown;
};

// In lunar input the day is limited by the lunar month's length, never by a
// Gregorian February: the thirtieth survives a move to a 30-day second month.
class LunarDayLimitTest : public DateEntryTest, public ::testing::WithParamInterface<LunarLimitCase> { };

TEST_P(LunarDayLimitTest, TheMonthBoxLimitsTheDayByTheLunarMonth)
{
    const LunarLimitCase& c = GetParam();
    press(window->lunarCaption);
    startAt({c.lunarYear, c.fromMonth, 30, 12, 0});
    typeInto(window->monthBox, QString::number(c.toMonth));
    EXPECT_EQ(window->dayBox->text(), QString::fromLatin1(c.dayAfter));
    EXPECT_EQ(window->dayBox->spinMaximum(), c.limit);
    expectShown(c.shown);
}

// Lunar 2023-2-30 is 2023-03-21; the first month of 2024 has 29 days, so
// its 30 becomes 29 (2024-03-09).
INSTANTIATE_TEST_SUITE_P(LunarMonths, LunarDayLimitTest,
                         ::testing::Values(LunarLimitCase{2023, 12, 2, "30", 30, {2023, 3, 21, 12, 0}},
                                           LunarLimitCase{2024, 2, 1, "29", 29, {2024, 3, 9, 12, 0}}),
                         [](const auto& info) { return "Year" + std::to_string(info.param.lunarYear); });

TEST_F(DateEntryTest, ADayTypedAfterAPressMovesTheHighlightAndTheAdvice)
{
    press(window->dayOfficerCaption);
    startAt({2024, 2, 10, 12, 0});
    QTest::mouseClick(window->dateCanvas, Qt::LeftButton, {}, centreOf(cellOf(2024, 2, 26)));
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("26"));
    expectShown({2024, 2, 26, 12, 0});
    const QString adviceOf26 = window->textPanel->toPlainText();

    typeInto(window->dayBox, QStringLiteral("21"));
    QTest::keyClick(window->dayBox, Qt::Key_Tab);
    expectShown({2024, 2, 21, 12, 0});
    const QString adviceAfterTyping = window->textPanel->toPlainText();
    EXPECT_NE(adviceAfterTyping, adviceOf26);
    startAt({2024, 2, 1, 12, 0});
    startAt({2024, 2, 21, 12, 0});
    EXPECT_EQ(adviceAfterTyping, window->textPanel->toPlainText());
}

TEST_F(DateEntryTest, ADayPickedOnTheCanvasInLunarInputIsTheDaySelected)
{
    press(window->lunarCaption);
    startAt({2023, 2, 1, 12, 0});
    // The boxes read lunar 2023-2-1, 2023-02-20: the canvas shows February.
    QTest::mouseClick(window->dateCanvas, Qt::LeftButton, {}, centreOf(cellOf(2023, 2, 25)));
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("6")) << "2023-02-25 is the 6th of the second month";
    expectShown({2023, 2, 25, 12, 0});

    drawCanary();
    QTest::mouseClick(window->dateCanvas, Qt::LeftButton, {}, centreOf(cellOf(2023, 2, 10)));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("1")) << "2023-02-10 is the 20th of the first month";
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("20"));
    EXPECT_FALSE(canaryAlive());
    expectShown({2023, 2, 10, 12, 0});

    // Across the lunar new year the press writes the lunar year too: from
    // lunar 2022-12-25 (2023-01-16) to 2023-01-25, lunar 2023-1-4.
    startAt({2022, 12, 25, 12, 0});
    ASSERT_EQ(monthOf(state.model.selectedMoment), 1);
    QTest::mouseClick(window->dateCanvas, Qt::LeftButton, {}, centreOf(cellOf(2023, 1, 25)));
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("2023"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("1"));
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("4"));
    expectShown({2023, 1, 25, 12, 0});
}

// Clicking the mode already chosen, on its box or its caption, is no change:
// the boxes keep what was typed.
TEST_F(DateEntryTest, TheModeAlreadyChosenClickedAgainChangesNothing)
{
    startAt({2024, 4, 15, 12, 0});
    typeInto(window->dayBox, QStringLiteral("31"));
    for (QWidget* control : {static_cast<QWidget*>(window->gregorianRadio), static_cast<QWidget*>(window->gregorianCaption)}) {
        press(control);
        EXPECT_EQ(window->dayBox->text(), QStringLiteral("31")) << control->objectName().toStdString();
    }
    press(window->lunarCaption);
    typeInto(window->dayBox, QStringLiteral("30"));
    for (QWidget* control : {static_cast<QWidget*>(window->lunarRadio), static_cast<QWidget*>(window->lunarCaption)}) {
        press(control);
        EXPECT_EQ(window->dayBox->text(), QStringLiteral("30")) << control->objectName().toStdString();
        EXPECT_TRUE(window->lunarRadio->isChecked());
    }
}

struct LeftBoxCase {
    const char* box;
    const char* typed;
    const char* shown;
    Moment moment;
};

// A box that is left shows the number the panel uses, so the boxes and the
// panel never disagree.
class LeftBoxTest : public DateEntryTest, public ::testing::WithParamInterface<LeftBoxCase> {
protected:
    SpinEdit* boxNamed(const char* name) const
    {
        return window->findChild<SpinEdit*>(QString::fromUtf8(name));
    }
};

TEST_P(LeftBoxTest, ShowsTheNumberThePanelUses)
{
    const LeftBoxCase& c = GetParam();
    startAt({2024, 2, 10, 12, 30});
    SpinEdit* box = boxNamed(c.box);
    ASSERT_NE(box, nullptr) << c.box;
    typeInto(box, QString::fromLatin1(c.typed));
    ASSERT_EQ(box->text(), QString::fromLatin1(c.typed)) << "typing alone keeps the text";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(state.model.selectedMoment,
              makeDateTime(c.moment.year, c.moment.month, c.moment.day, c.moment.hour, c.moment.minute));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LeftBoxTest,
    ::testing::Values(LeftBoxCase{"日编辑框", "35", "29", {2024, 2, 29, 12, 30}},
                      LeftBoxCase{"分编辑框", "75", "59", {2024, 2, 10, 12, 59}},
                      LeftBoxCase{"时编辑框", "24", "23", {2024, 2, 10, 23, 30}},
                      LeftBoxCase{"月编辑框", "0", "1", {2024, 1, 10, 12, 30}},
                      LeftBoxCase{"年编辑框", "99", "2024", {2024, 2, 10, 12, 30}}),  // no year before 100
    [](const auto& info) { return "Typed" + std::string(info.param.typed); });

// In lunar input the day past its month's end becomes the last day: the
// first month of 2024 has 29 days.
TEST_F(DateEntryTest, ALunarDayPastTheMonthIsShownAsItsLastDay)
{
    press(window->lunarCaption);
    startAt({2024, 1, 10, 12, 0});
    typeInto(window->dayBox, QStringLiteral("30"));
    EXPECT_TRUE(window->label2->text().contains(QStringLiteral(" 正月 廿九 "))) << window->label2->text().toStdString();
    QTest::keyClick(window->dayBox, Qt::Key_Return);
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("29"));
    expectShown({2024, 3, 9, 12, 0});
}

TEST_F(DateEntryTest, TheSolarTermBoxShowsTheTermItNames)
{
    startAt({2024, 2, 10, 12, 0});
    for (const auto& [typed, shown] : {std::pair{"30", "24"}, std::pair{"0", "1"}, std::pair{"7", "7"}}) {
        typeInto(window->solarTermBox, QString::fromLatin1(typed));
        const QString label = window->solarTermMoment->text();
        QTest::keyClick(window->solarTermBox, Qt::Key_Return);
        EXPECT_EQ(window->solarTermBox->text(), QString::fromLatin1(shown)) << typed;
        EXPECT_EQ(window->solarTermMoment->text(), label) << typed;
    }
}

} // namespace
