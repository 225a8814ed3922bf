#include "app/day_clock.h"
#include "app/window_creation.h"
#include "app/window_events.h"
#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "ui/focus_outline.h"
#include "ui/main_window.h"
#include "ui/press_label.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The started window, active, on 12 December 2026 by its clock.
class KeyboardTest : public ::testing::Test {
protected:
    KeyboardTest()
    {
        state.clock = [] { return makeDateTime(2026, 12, 12, 3, 7); };
        state.settingsFile = folder.filePath(QStringLiteral("varnadel.ini")).toStdString();
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window.get());
        onMainWindowCreated(state);
        canvas = window->dateCanvas;
    }

    void SetUp() override { ASSERT_TRUE(active); }

    // The selected day, when the grid highlights it and nothing else; else 0.
    int selectedDay() const
    {
        const DateTimeParts day = partsOf(state.model.selectedMoment);
        const std::vector<int> lit = WindowDriver(*window).cellsFilled(QColor(180, 180, 255));
        return lit == std::vector<int>{WindowDriver::cellOf(day.year, day.month, day.day)} ? day.day : 0;
    }
    int viewYear() const { return yearOf(state.model.selectedMoment); }
    int viewMonth() const { return monthOf(state.model.selectedMoment); }

    // The middle of the cell of day `day` of December 2026, whose 1st is a Tuesday.
    static QPoint decemberDay(int day)
    {
        const int cell = 2 + day - 1;
        return {(cell % 7) * 60 + 30, 30 + (cell / 7) * 52 + 26};
    }

    void expectBoxes(const char* year, const char* month, const char* day) const
    {
        EXPECT_EQ(window->yearBox->text(), QString::fromLatin1(year));
        EXPECT_EQ(window->monthBox->text(), QString::fromLatin1(month));
        EXPECT_EQ(window->dayBox->text(), QString::fromLatin1(day));
    }

    QTemporaryDir folder;
    WindowState state;
    std::unique_ptr<MainWindow> window;
    RetainedCanvas* canvas = nullptr;
    bool active = false;
};

TEST_F(KeyboardTest, RightOnTheLastDayShowsTheNextMonthWithItsFirstHighlighted)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, decemberDay(31));
    ASSERT_TRUE(canvas->hasFocus());
    ASSERT_EQ(selectedDay(), 31);

    QTest::keyClick(canvas, Qt::Key_Right);
    expectBoxes("2027", "1", "1");
    EXPECT_EQ(viewYear(), 2027);
    EXPECT_EQ(viewMonth(), 1);
    EXPECT_EQ(selectedDay(), 1);
    EXPECT_EQ(window->label1->text(), QStringLiteral("公元2027-01-01 03:07:00"));
}

TEST_F(KeyboardTest, ArrowsAndPagesMoveTheHighlightAndHomeReturnsToToday)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, decemberDay(12));
    QTest::keyClick(canvas, Qt::Key_Down);
    EXPECT_EQ(selectedDay(), 19);
    QTest::keyClick(canvas, Qt::Key_Left);
    EXPECT_EQ(selectedDay(), 18);
    QTest::keyClick(canvas, Qt::Key_PageUp);
    expectBoxes("2026", "11", "18");
    EXPECT_EQ(viewMonth(), 11);
    QTest::keyClick(canvas, Qt::Key_Home);
    expectBoxes("2026", "12", "12");
    EXPECT_EQ(selectedDay(), 12);
    EXPECT_EQ(viewMonth(), 12);
}

TEST_F(KeyboardTest, KeysTypedIntoTheYearBoxStillEditTheYear)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, decemberDay(20));
    QTest::mouseClick(window->yearBox, Qt::LeftButton);
    ASSERT_TRUE(window->yearBox->hasFocus());
    QTest::keyClick(window->yearBox, Qt::Key_End);
    QTest::keyClick(window->yearBox, Qt::Key_Backspace);
    QTest::keyClicks(window->yearBox, QStringLiteral("9"));
    QTest::keyClick(window->yearBox, Qt::Key_Left);
    expectBoxes("2029", "12", "20");
    EXPECT_EQ(viewYear(), 2029);
}

// The month has the keys from the start, and its outline shows it.
TEST_F(KeyboardTest, TheOutlineShowsWhileTheMonthHasTheKeys)
{
    const QRect around = canvas->geometry().adjusted(-1, -1, 1, 1);
    FocusOutline* outline = nullptr;
    for (FocusOutline* candidate : window->findChildren<FocusOutline*>()) {
        if (candidate->geometry() == around)
            outline = candidate;
    }
    ASSERT_NE(outline, nullptr) << "an outline just off the cells";
    EXPECT_TRUE(outline->isVisible());
    QTest::mouseClick(window->minuteBox, Qt::LeftButton);
    EXPECT_FALSE(outline->isVisible());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, decemberDay(3));
    EXPECT_TRUE(outline->isVisible());
}

// Replaces a box's content as a user does: select all, then type.
void typeInto(SpinEdit* box, int number)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(number));
}

struct DateParts {
    int year;
    int month;
    int day;
};

struct LunarKeyCase {
    DateParts from;
    int key;
    const char* year;
    const char* month;
    const char* day;
    bool leap;
    DateParts to;
};

// Each key lands on the day it names, the boxes holding its whole lunar date:
// no box write of the way there may cut the day or lose the leap month.
TEST_F(KeyboardTest, InLunarInputKeysLandOnTheDayTheyName)
{
    const LunarKeyCase cases[] = {
        {{1901, 4, 16}, Qt::Key_Right, "1901", "2", "29", false, {1901, 4, 17}},
        {{1901, 4, 17}, Qt::Key_Right, "1901", "2", "30", false, {1901, 4, 18}},
        {{2023, 4, 20}, Qt::Key_Left, "2023", "2", "29", true, {2023, 4, 19}},   // from 三月初一
        {{2023, 4, 12}, Qt::Key_Up, "2023", "2", "15", true, {2023, 4, 5}},      // within the leap month
        {{2023, 3, 21}, Qt::Key_Down, "2023", "2", "7", true, {2023, 3, 28}},    // into the leap month
        {{2024, 2, 9}, Qt::Key_Right, "2024", "1", "1", false, {2024, 2, 10}},   // into a new lunar year
    };
    for (const LunarKeyCase& c : cases) {
        QTest::mouseClick(window->gregorianCaption, Qt::LeftButton, {}, QPoint(6, 6));
        typeInto(window->yearBox, c.from.year);
        typeInto(window->monthBox, c.from.month);
        typeInto(window->dayBox, c.from.day);
        QTest::mouseClick(window->lunarCaption, Qt::LeftButton, {}, QPoint(6, 6));
        ASSERT_TRUE(window->lunarRadio->isChecked());

        QTest::keyClick(canvas, static_cast<Qt::Key>(c.key));
        const std::string to = std::to_string(c.to.year) + "-" + std::to_string(c.to.month) + "-" +
            std::to_string(c.to.day);
        expectBoxes(c.year, c.month, c.day);
        EXPECT_EQ(window->leapMonthBox->isChecked(), c.leap) << to;
        EXPECT_EQ(state.model.selectedMoment, makeDateTime(c.to.year, c.to.month, c.to.day, 3, 7)) << to;
        EXPECT_EQ(viewMonth(), c.to.month) << to;
        EXPECT_EQ(selectedDay(), c.to.day) << to;
    }
}

// Home writes today whole: a 29 February is not cut by the month it leaves.
TEST_F(KeyboardTest, HomeFromAnotherYearLandsOnTodaysLeapDay)
{
    state.clock = [] { return makeDateTime(2024, 2, 29, 3, 7); };
    new DayClock(state, *window);
    typeInto(window->yearBox, 2023);
    typeInto(window->monthBox, 6);
    typeInto(window->dayBox, 15);
    QTest::keyClick(canvas, Qt::Key_Home);
    expectBoxes("2024", "2", "29");
    EXPECT_EQ(selectedDay(), 29);
    EXPECT_EQ(window->label1->text(), QStringLiteral("公元2024-02-29 03:07:00"));
}

} // namespace
