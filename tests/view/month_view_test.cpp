#include "ui/window_state.h"
#include "data/calendar_tables.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/spin_edit.h"
#include "view/canvas_header.h"
#include "view/month_grid.h"
#include "view/pointer_selection.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor highlight(180, 180, 255);
const QColor white(255, 255, 255);
const QColor silver(192, 192, 192);

// The date canvas of a real window showing January 2000 (the 1st is a
// Saturday) with the 1st highlighted, its presses bound as the program binds
// them.
class MonthViewTest : public ::testing::Test {
protected:
    MonthViewTest()
    {
        buildCalendarTables(state);
        window = std::make_unique<MainWindow>(state);
        canvas = window->dateCanvas;
        QObject::connect(canvas, &RetainedCanvas::leftButtonPressed,
                         [this](QPoint at) { onDateCanvasPress(state, at.x(), at.y()); });
        window->show();
        showMonth(2000, 1, 1);
    }

    void showMonth(int year, int month, int day)
    {
        state.selectedMoment = makeDateTime(year, month, day, 12);
        paintCanvasHeader(state);
        clearDayGrid(state);
        paintMonth(state, year, month, day);
    }

    QImage drawn() const { return canvas->snapshot(1.0).convertToFormat(QImage::Format_RGB32); }

    // A point inside cell `cell` (0..41) that no text reaches.
    static QPoint quietCorner(int cell) { return {(cell % 7) * 60 + 57, 30 + (cell / 7) * 52 + 49}; }
    static QPoint centreOf(int cell) { return {(cell % 7) * 60 + 30, 30 + (cell / 7) * 52 + 26}; }

    std::vector<int> highlightedCells() const
    {
        const QImage image = drawn();
        std::vector<int> cells;
        for (int cell = 0; cell < 42; ++cell) {
            if (QColor(image.pixel(quietCorner(cell))) == highlight)
                cells.push_back(cell);
        }
        return cells;
    }

    void press(QPoint at) { QTest::mouseClick(canvas, Qt::LeftButton, {}, at); }
    void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 6)); }

    QString panelText() const { return window->textPanel->toPlainText(); }

    WindowState state;
    std::unique_ptr<MainWindow> window;
    RetainedCanvas* canvas = nullptr;
};

TEST_F(MonthViewTest, PaintingAMonthHighlightsOnlyTheChosenDay)
{
    EXPECT_EQ(highlightedCells(), std::vector<int>{6});
    EXPECT_EQ(state.selectedDay, 1);
    EXPECT_EQ(state.viewYear, 2000);
    EXPECT_EQ(state.viewMonth, 1);

    clearDayGrid(state);
    paintMonth(state, 2011, 10, 31);
    EXPECT_EQ(highlightedCells(), std::vector<int>{36}) << "October 2011 ends in the sixth row";
}

// October 2026 (the 1st a Thursday): 国庆节 1..7 off, Saturday the 10th
// worked, Monday the 12th ordinary. The lower left corner of each cell,
// below the lunar text, holds the mark.
TEST_F(MonthViewTest, TheCellsOfOfficialRestDaysAndMakeUpWorkdaysShowTheirMark)
{
    showMonth(2026, 10, 12);
    const QImage image = drawn();
    const auto inkInCorner = [&image](int day, auto isInk) {
        const int cell = 4 + day - 1;
        const QPoint corner((cell % 7) * 60, 30 + (cell / 7) * 52);
        int count = 0;
        for (int x = corner.x() + 2; x < corner.x() + 14; ++x) {
            for (int y = corner.y() + 40; y < corner.y() + 52; ++y)
                count += isInk(QColor(image.pixel(x, y))) ? 1 : 0;
        }
        return count;
    };
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 100 && c.blue() < 100; };
    const auto dark = [](QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; };
    for (int day = 1; day <= 7; ++day) {
        EXPECT_GT(inkInCorner(day, red), 8) << day;
        EXPECT_EQ(inkInCorner(day, dark), 0) << day;
    }
    EXPECT_GT(inkInCorner(10, dark), 8);
    EXPECT_EQ(inkInCorner(10, red), 0);
    EXPECT_EQ(inkInCorner(12, red) + inkInCorner(12, dark), 0) << "an ordinary day";
    EXPECT_EQ(inkInCorner(8, red) + inkInCorner(8, dark), 0) << "the day after the holiday";
}

TEST_F(MonthViewTest, SheetPagesHighlightNothing)
{
    clearDayGrid(state);
    paintMonth(state, 2015, 2, 0);
    EXPECT_TRUE(highlightedCells().empty());
    EXPECT_EQ(state.selectedDay, 0);
}

TEST_F(MonthViewTest, ClearingTheGridEmptiesEveryCellAndKeepsTheLines)
{
    clearDayGrid(state);
    const QImage image = drawn();
    for (int cell = 0; cell < 42; ++cell) {
        const QPoint centre = centreOf(cell);
        for (int dx = -28; dx <= 28; dx += 4) {
            for (int dy = -24; dy <= 24; dy += 4)
                ASSERT_EQ(QColor(image.pixel(centre + QPoint(dx, dy))), white) << cell;
        }
    }
    EXPECT_EQ(QColor(image.pixel(60, 100)), silver);
    EXPECT_EQ(QColor(image.pixel(100, 82)), silver);
}

TEST_F(MonthViewTest, NoInkOfACellReachesTheGridLines)
{
    window->stemBranchOption->setChecked(true);
    window->dayOfficerOption->setChecked(true);
    window->mansionOption->setChecked(true);
    for (const auto& [year, month] : {std::pair{2024, 3}, std::pair{2033, 10}, std::pair{2011, 10}}) {
        clearDayGrid(state);
        paintMonth(state, year, month, 15);
        const QImage image = drawn();
        for (int x = 0; x <= 420; ++x) {
            for (int row = 0; row <= 6; ++row)
                ASSERT_EQ(QColor(image.pixel(x, 30 + row * 52)), silver)
                    << year << "-" << month << " x " << x;
        }
        for (int y = 30; y <= 342; ++y) {
            for (int column = 0; column <= 7; ++column)
                ASSERT_EQ(QColor(image.pixel(column * 60, y)), silver) << year << "-" << month << " y " << y;
        }
    }
}

TEST_F(MonthViewTest, PressingADayMovesTheHighlightByRepaintingOnlyTheTwoCells)
{
    const QImage before = drawn();
    press(centreOf(22)); // the 17th, a Monday
    const QImage after = drawn();

    EXPECT_EQ(highlightedCells(), std::vector<int>{22});
    EXPECT_EQ(state.selectedDay, 17);
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("17"));
    const QRect oldCell(360, 30, 61, 53);
    const QRect newCell(60, 186, 61, 53);
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ASSERT_TRUE(oldCell.contains(x, y) || newCell.contains(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(MonthViewTest, PressesThatPickNoOtherDayChangeNothingOnScreen)
{
    const QPoint presses[] = {
        centreOf(6), // the highlighted day
        centreOf(0), // the empty cell before the 1st
        {30, 343}, // below the six rows
        {200, 10}, // the weekday band
        centreOf(40), // after the 31st
    };
    window->textPanel->setPlainText(QStringLiteral("旧的内容"));
    window->dayBox->setText(QStringLiteral("1"));
    const QImage before = drawn();
    for (const QPoint at : presses) {
        press(at);
        EXPECT_EQ(drawn(), before) << at.x() << "," << at.y();
        EXPECT_EQ(window->dayBox->text(), QStringLiteral("1"));
        EXPECT_EQ(panelText(), QStringLiteral("旧的内容"));
        EXPECT_EQ(state.selectedDay, 1);
        EXPECT_EQ(state.pointerSelection, 1);
    }
}

QString tableText(const std::string& text)
{
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TEST_F(MonthViewTest, TheAdvicePanelShowsTheOfficersAdviceAndTheMansionsVerse)
{
    window->textPanel->setPlainText(QStringLiteral("旧的内容"));
    press(centreOf(21));
    EXPECT_EQ(panelText(), QStringLiteral("旧的内容")) << "no option, no advice";

    tick(window->dayOfficerOption);
    press(centreOf(22));
    // 2000-01-17 is a 甲戌 day in the 丑 month, whose officer is 收 (entry 10),
    // and lies 16 days after the 胃 day 2000-01-01, in the mansion 心 (entry 5).
    const QString expected = tableText(state.tables.OfficerAdviceTable.at(10)) + "\n" + QString(28, '=') + "\n" +
        tableText(state.tables.MansionVerseTable.at(5));
    EXPECT_EQ(panelText(), expected);
    EXPECT_TRUE(panelText().contains(QStringLiteral("\n\n忌"))) << "the 忌 line follows an empty line";
    const QTextBlock separator = window->textPanel->document()->findBlockByNumber(3);
    ASSERT_EQ(separator.text(), QString(28, '='));
    EXPECT_EQ(separator.layout()->lineCount(), 1) << "the separator keeps to one line of the panel";

    tick(window->dayOfficerOption);
    tick(window->mansionOption);
    press(centreOf(6));
    // 2000-01-01: a 戊午 day in the 子 month (破, entry 7), mansion 胃 (17).
    EXPECT_EQ(panelText(),
              tableText(state.tables.OfficerAdviceTable.at(7)) + "\n" + QString(28, '=') + "\n" +
                  tableText(state.tables.MansionVerseTable.at(17)));
}

TEST_F(MonthViewTest, OutsideTheAlmanacYearsThePanelIsNotWritten)
{
    tick(window->dayOfficerOption);
    showMonth(1900, 1, 1);
    window->textPanel->setPlainText(QStringLiteral("旧的内容"));
    press(centreOf(10)); // 1900-01-01 is a Monday; cell 10 is the 10th
    EXPECT_EQ(state.selectedDay, 10);
    EXPECT_EQ(panelText(), QStringLiteral("旧的内容"));
}

// The boxes take the pressed day's whole lunar date, so that they name
// exactly the pressed day.
TEST_F(MonthViewTest, InLunarModeThePressWritesTheWholeLunarDate)
{
    QTest::mouseClick(window->lunarRadio, Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_TRUE(window->lunarRadio->isChecked());
    press(centreOf(11)); // 2000-01-06 is day 30 of the eleventh lunar month of 1999
    EXPECT_EQ(window->yearBox->text(), QStringLiteral("1999"));
    EXPECT_EQ(window->monthBox->text(), QStringLiteral("11"));
    EXPECT_EQ(window->dayBox->text(), QStringLiteral("30"));
    EXPECT_FALSE(window->leapMonthBox->isChecked());
    EXPECT_EQ(state.selectedDay, 6);
}

} // namespace
