#include "data/official_month_page.h"
#include "engine/month_page.h"
#include "ui/picture_box.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "view/accessibility_factory.h"
#include "view/canvas_buttons.h"
#include "view/canvas_header.h"
#include "view/spoken_day.h"
#include "view/spoken_month.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct SpokenDay {
    int year;
    int month;
    int day;
    DisplayOptions options;
    int today;
    const char* spoken;
};

MonthPage pageOf(int year, int month, const DisplayOptions& options = {})
{
    return withOfficialDays(monthPage(year, month, options));
}

TEST(SpokenDay, SaysTheWholeDayAsTheCellAndTheAnnouncementsHaveIt)
{
    const DisplayOptions allLines{true, true, true};
    const SpokenDay cases[] = {
        {2026, 10, 1, {}, 0, "2026年10月1日 星期四 农历八月廿一 国庆节 休"},
        // The holiday names the rest day it is no festival of.
        {2026, 10, 2, {}, 0, "2026年10月2日 星期五 农历八月廿二 国庆节 休"},
        {2026, 9, 20, {}, 0, "2026年9月20日 星期日 农历八月初十 国庆节 班"},
        {2026, 10, 8, {}, 0, "2026年10月8日 星期四 农历八月廿八 寒露"},
        {2026, 10, 1, allLines, 0, "2026年10月1日 星期四 农历八月廿一 国庆节 休 戊申日 闭日 奎宿"},
        {2026, 10, 2, {}, 2, "2026年10月2日 星期五 今天 农历八月廿二 国庆节 休"},
        // Outside 1881-01-30 .. 2060-12-31 the cell shows no lunar text, nor
        // stem-branch names outside 1901..2048.
        {1850, 1, 1, allLines, 0, "1850年1月1日 星期二"},
    };
    for (const SpokenDay& day : cases) {
        const MonthPage page = pageOf(day.year, day.month, day.options);
        const MonthCell* cell = page.cellOfDay(day.day);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(spokenDayName(page, *cell, day.today).toStdString(), day.spoken);
    }
}

TEST(SpokenDay, CellsWithoutADayAreBlank)
{
    const MonthPage page = pageOf(2026, 10);
    EXPECT_EQ(spokenDayName(page, page.cells.front(), 0), QStringLiteral("空白"));
    EXPECT_EQ(spokenDayName(page, page.cells.back(), 0), QStringLiteral("空白"));
}

// A canvas as the window's date canvas is, read through Qt's accessibility.
class CanvasAccessibilityTest : public ::testing::Test {
protected:
    CanvasAccessibilityTest()
    {
        installAccessibleInterfaces();
        canvas = std::make_unique<RetainedCanvas>();
        canvas->resize(421, 345);
        canvas->setFocusPolicy(Qt::StrongFocus);
        canvas->show();
    }

    void show(const MonthPage& page, int selected)
    {
        announceMonthView(*canvas, page, sheetPageLayoutFor(), selected, 0);
    }

    static PageLayout sheetPageLayoutFor()
    {
        return {421, 30, 7, 6, cellSizeOf(421, 345, 30, 7, 6)};
    }

    QAccessibleInterface* interface() const { return QAccessible::queryAccessibleInterface(canvas.get()); }

    std::unique_ptr<RetainedCanvas> canvas;
};

TEST_F(CanvasAccessibilityTest, AMonthIsATableOfDaysHeadedByTheWeekdays)
{
    show(pageOf(2026, 10), 1);
    QAccessibleInterface* table = interface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("2026年10月"));
    ASSERT_EQ(table->childCount(), 42);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 6);
    EXPECT_EQ(cells->columnCount(), 7);

    QAccessibleInterface* first = cells->cellAt(0, 4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::Cell);
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("2026年10月1日 星期四 农历八月廿一 国庆节 休"));
    EXPECT_TRUE(first->state().selected);
    EXPECT_EQ(table->indexOfChild(first), 4);
    EXPECT_EQ(first->parent(), table);
    const QList<QAccessibleInterface*> header = first->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(header.front()->text(QAccessible::Name), QStringLiteral("星期四"));
    EXPECT_EQ(cells->selectedCells(), QList<QAccessibleInterface*>{first});

    // The cell lies where it is drawn: column 4 of the first row, below the band.
    const QPoint middle = canvas->mapToGlobal(QPoint(4 * 60 + 30, 30 + 26));
    EXPECT_EQ(table->childAt(middle.x(), middle.y()), first);
}

TEST_F(CanvasAccessibilityTest, TheCellsFollowTheMonthShown)
{
    show(pageOf(2026, 10), 1);
    QAccessibleInterface* cell = interface()->child(4);
    show(pageOf(2026, 11), 3);
    // November 2026 begins on a Sunday: cell 4 is the 5th, cell 2 the 3rd.
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("2026年11月5日 星期四 农历九月廿七"));
    EXPECT_FALSE(cell->state().selected);
    EXPECT_TRUE(interface()->child(2)->state().selected);
}

TEST_F(CanvasAccessibilityTest, ACanvasWithoutAMonthOffersItsPaintedButtons)
{
    int closed = 0;
    describeCanvasButtons(*canvas, {{QStringLiteral("关闭"), QRect(400, 5, 16, 16), [&closed] { ++closed; }}});
    QAccessibleInterface* frame = interface();
    EXPECT_EQ(frame->role(), QAccessible::Canvas);
    ASSERT_EQ(frame->childCount(), 1);
    QAccessibleInterface* close = frame->child(0);
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(close->text(QAccessible::Name), QStringLiteral("关闭"));
    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(closed, 1);
}

TEST(NumberBoxAccessibility, IsASpinBoxWhoseValueIsItsNumberWithinItsRange)
{
    installAccessibleInterfaces();
    SpinEdit box;
    box.setSpinRange(1, 12);
    box.setText(QStringLiteral("10"));
    box.setAccessibleName(QStringLiteral("月"));
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(spin->role(), QAccessible::SpinBox);
    EXPECT_EQ(spin->text(QAccessible::Name), QStringLiteral("月"));
    QAccessibleValueInterface* value = spin->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue(), QVariant(10));
    EXPECT_EQ(value->minimumValue(), QVariant(1));
    EXPECT_EQ(value->maximumValue(), QVariant(12));
    EXPECT_EQ(spin->textInterface()->text(0, 2), QStringLiteral("10"));

    // A value set by a screen reader is a step, kept within the range, that
    // the box reports as the user's change.
    QSignalSpy changes(&box, &SpinEdit::contentChanged);
    value->setCurrentValue(40);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_EQ(changes.size(), 1);
}

TEST(NumberBoxAccessibility, IsDescribedByTheLabelThatNamesIt)
{
    installAccessibleInterfaces();
    QWidget window;
    auto* box = new SpinEdit(&window);
    auto* moment = new QLabel(QStringLiteral("2026-10-08 14:29:18 寒露"), &window);
    moment->setBuddy(box);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
              QStringLiteral("2026-10-08 14:29:18 寒露"));
}

TEST(PictureButtonAccessibility, IsAButtonPressedByItsActionAndByTheKeyboard)
{
    installAccessibleInterfaces();
    PictureBox box{QImage(24, 24, QImage::Format_RGB32)};
    box.setFocusPolicy(Qt::StrongFocus);
    QSignalSpy presses(&box, &PictureBox::leftButtonPressed);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(button->role(), QAccessible::Button);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::keyClick(&box, Qt::Key_Space);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(presses.size(), 3);
}

} // namespace
