#include "app/window_creation.h"
#include "app/window_events.h"
#include "core/app_state.h"
#include "engine/date_time_parts.h"
#include "ui/focus_outline.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"

#include <QLabel>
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
    AppState state;
    std::unique_ptr<MainWindow> window;
    RetainedCanvas* canvas = nullptr;
    bool active = false;
};

TEST_F(KeyboardTest, RightOnTheLastDayShowsTheNextMonthWithItsFirstHighlighted)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, decemberDay(31));
    ASSERT_TRUE(canvas->hasFocus());
    ASSERT_EQ(state.selectedDay, 31);

    QTest::keyClick(canvas, Qt::Key_Right);
    expectBoxes("2027", "1", "1");
    EXPECT_EQ(state.viewYear, 2027);
    EXPECT_EQ(state.viewMonth, 1);
    EXPECT_EQ(state.selectedDay, 1);
    EXPECT_EQ(window->label1->text(), QStringLiteral("公元2027-01-01 03:07:00"));
}

TEST_F(KeyboardTest, ArrowsAndPagesMoveTheHighlightAndHomeReturnsToToday)
{
    QTest::mouseClick(canvas, Qt::LeftButton, {}, decemberDay(12));
    QTest::keyClick(canvas, Qt::Key_Down);
    EXPECT_EQ(state.selectedDay, 19);
    QTest::keyClick(canvas, Qt::Key_Left);
    EXPECT_EQ(state.selectedDay, 18);
    QTest::keyClick(canvas, Qt::Key_PageUp);
    expectBoxes("2026", "11", "18");
    EXPECT_EQ(state.viewMonth, 11);
    QTest::keyClick(canvas, Qt::Key_Home);
    expectBoxes("2026", "12", "12");
    EXPECT_EQ(state.selectedDay, 12);
    EXPECT_EQ(state.viewMonth, 12);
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
    EXPECT_EQ(state.viewYear, 2029);
}

TEST_F(KeyboardTest, TheOutlineShowsWhileTheMonthHasTheKeys)
{
    auto* outline = window->findChild<FocusOutline*>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->isVisible());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, decemberDay(3));
    EXPECT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->geometry(), canvas->geometry().adjusted(-1, -1, 1, 1)) << "it stays off the cells";
    QTest::mouseClick(window->minuteBox, Qt::LeftButton);
    EXPECT_FALSE(outline->isVisible());
}

} // namespace
