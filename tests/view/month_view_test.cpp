/*
 * Tests how the month view paints and how points map to days, using the date canvas of a real main
 * window. The fixture builds the window, paints the header once, then repaints months through
 * paint(), which passes each month page through withOfficialDays before paintMonthView. Checks
 * read pixels back from a snapshot. Every coordinate rests on one layout: a 30-pixel header, then
 * seven columns by six rows of cells 60 wide and 52 tall, numbered row by row from 0, with silver
 * grid lines. dayUnderPoint is tested on its own, with no painting.
 */
#include "data/official_month_page.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/window_state.h"
#include "view/canvas_header.h"
#include "view/month_grid.h"
#include "view/pointer_selection.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fill of the selected day; the last test expects the today frame in this colour too.
const QColor highlight(180, 180, 255);
const QColor white(255, 255, 255);
// Grid-line colour; the tests expect every grid-line pixel to keep it.
const QColor silver(192, 192, 192);

// The date canvas of a real window showing January 2000 (the 1st is a
// Saturday) with the 1st highlighted.
class MonthViewTest : public ::testing::Test {
protected:
    MonthViewTest()
    {
        // window is declared after state, so it is destroyed before the state it was built from.
        window = std::make_unique<MainWindow>(state);
        // Non-owning; the canvas lives as long as the window.
        canvas = window->dateCanvas;
        window->show();
        // The header is painted only here; later calls to paint() repaint the month alone.
        paintCanvasHeader(*canvas);
        // Starting picture: January 2000 with the 1st, cell 6, selected.
        paint(2000, 1, 1);
    }

    void paint(int year, int month, int selected, int today = 0, DisplayOptions options = {})
    {
        // A selected or today of 0 means none, as the sheet-page and frame tests rely on.
        paintMonthView(*canvas, withOfficialDays(monthPage(year, month, options)), selected, today);
    }

    // At scale 1.0, image pixels equal layout coordinates; RGB32 makes each pixel opaque, so it
    // compares equal to the opaque colour constants.
    QImage drawn() const { return canvas->snapshot(1.0).convertToFormat(QImage::Format_RGB32); }

    // A point inside cell `cell` (0..41) that no text or frame reaches.
    static QPoint quietCorner(int cell) { return {(cell % 7) * 60 + 55, 30 + (cell / 7) * 52 + 47}; }
    // Column 3 of row 0 gives (210, 56).
    static QPoint centreOf(int cell) { return {(cell % 7) * 60 + 30, 30 + (cell / 7) * 52 + 26}; }

    std::vector<int> cellsWith(const QColor& colour, QPoint offset = {}) const
    {
        const QImage image = drawn();
        std::vector<int> cells;
        for (int cell = 0; cell < 42; ++cell) {
            // One pixel decides each cell: cell 8, row 1 column 1, is read at (115, 129).
            if (QColor(image.pixel(quietCorner(cell) + offset)) == colour)
                cells.push_back(cell);
        }
        return cells;
    }
    std::vector<int> highlightedCells() const { return cellsWith(highlight); }

    WindowState state;
    std::unique_ptr<MainWindow> window;
    RetainedCanvas* canvas = nullptr;
};

TEST_F(MonthViewTest, PaintingAMonthHighlightsOnlyTheChosenDay)
{
    // The 1st is a Saturday, the last column of the first row.
    EXPECT_EQ(highlightedCells(), std::vector<int>{6});

    // The 1st of October 2011 is also in cell 6, so the 31st is cell 36, row 5 column 1.
    paint(2011, 10, 31);
    EXPECT_EQ(highlightedCells(), std::vector<int>{36}) << "October 2011 ends in the sixth row";
}

// October 2026 (the 1st a Thursday): 国庆节 1..7 off, Saturday the 10th
// worked, Monday the 12th ordinary. The lower left corner of each cell,
// below the lunar text, holds the mark.
TEST_F(MonthViewTest, TheCellsOfOfficialRestDaysAndMakeUpWorkdaysShowTheirMark)
{
    paint(2026, 10, 12);
    const QImage image = drawn();
    const auto inkInCorner = [&image](int day, auto isInk) {
        // The 1st is in cell 4, so the 10th is cell 13, row 1 column 6.
        const int cell = 4 + day - 1;
        const QPoint corner((cell % 7) * 60, 30 + (cell / 7) * 52);
        int count = 0;
        // Counts ink in the 12 by 12 square from 2 to 13 pixels right of the cell's left line and
        // 40 to 51 below its top line.
        for (int x = corner.x() + 2; x < corner.x() + 14; ++x) {
            for (int y = corner.y() + 40; y < corner.y() + 52; ++y)
                count += isInk(QColor(image.pixel(x, y))) ? 1 : 0;
        }
        return count;
    };
    // Loose colour bands, so antialiased edges of a mark still count.
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 100 && c.blue() < 100; };
    const auto dark = [](QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; };
    for (int day = 1; day <= 7; ++day) {
        EXPECT_GT(inkInCorner(day, red), 8) << day;
        EXPECT_EQ(inkInCorner(day, dark), 0) << day;
    }
    // The made-up workday carries a dark mark, not a red one.
    EXPECT_GT(inkInCorner(10, dark), 8);
    EXPECT_EQ(inkInCorner(10, red), 0);
    EXPECT_EQ(inkInCorner(12, red) + inkInCorner(12, dark), 0) << "an ordinary day";
    EXPECT_EQ(inkInCorner(8, red) + inkInCorner(8, dark), 0) << "the day after the holiday";
}

TEST_F(MonthViewTest, SheetPagesHighlightNothing)
{
    // Day 0 selects nothing.
    paint(2015, 2, 0);
    EXPECT_TRUE(highlightedCells().empty());
}

TEST_F(MonthViewTest, AMonthLeavesNothingOfTheMonthBefore)
{
    // A six-row month first, so a repaint that failed to clear would leave ink in the last rows.
    paint(2011, 10, 31);
    paint(2015, 2, 0);
    const QImage image = drawn();
    // February 2015 fills cells 0..27 exactly; the rest is empty.
    for (int cell = 28; cell < 42; ++cell) {
        // Samples every 4 pixels, up to 28 across and 24 down from the centre, which stays 2
        // pixels inside the cell's lines.
        const QPoint centre = centreOf(cell);
        for (int dx = -28; dx <= 28; dx += 4) {
            for (int dy = -24; dy <= 24; dy += 4)
                ASSERT_EQ(QColor(image.pixel(centre + QPoint(dx, dy))), white) << cell;
        }
    }
    // Clearing must keep the grid: (60, 100) lies on the line between columns 0 and 1, and (100,
    // 82) on the line between rows 0 and 1.
    EXPECT_EQ(QColor(image.pixel(60, 100)), silver);
    EXPECT_EQ(QColor(image.pixel(100, 82)), silver);
}

TEST_F(MonthViewTest, NoInkOfACellReachesTheGridLines)
{
    for (const auto& [year, month] : {std::pair{2024, 3}, std::pair{2033, 10}, std::pair{2011, 10}}) {
        // Day 15 selected, 16 as today and all three options set, to draw as much as possible;
        // each of these months reaches the sixth row.
        paint(year, month, 15, 16, {true, true, true});
        const QImage image = drawn();
        // Checks every pixel of the seven horizontal lines at y = 30 + 52 × row and the eight
        // vertical lines at x = 60 × column, borders included.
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

TEST_F(MonthViewTest, APointPicksTheDayOfItsCell)
{
    // Cell 0 comes before the 1st and cell 40 after the 31st, so both give 0. So do y 343, below
    // the grid, and y 10, in the header. (359, 90) is the last pixel column of column 5 in row 1,
    // which is day 7.
    const std::pair<QPoint, int> points[] = {
        {centreOf(6), 1},   {centreOf(22), 17},     {centreOf(0), 0},  {{30, 343}, 0},
        {{200, 10}, 0},     {centreOf(40), 0},      {{420, 82}, 9},    {{359, 90}, 7},
    };
    for (const auto& [point, day] : points)
        EXPECT_EQ(dayUnderPoint(2000, 1, 421, 345, point), day) << point.x() << "," << point.y();
}

TEST_F(MonthViewTest, TodayKeepsAQuietFrameWhileAnotherDayIsSelected)
{
    // The 17th is selected, with the 6th given as today.
    paint(2000, 1, 17, 6);
    const QImage image = drawn();
    // The 6th is cell 11: its inside shows the frame in the highlight's colour,
    // its middle stays white; the 17th is highlighted.
    EXPECT_EQ(QColor(image.pixel(5 * 60 - 60 + 3, 30 + 52 + 20)), highlight);
    // Cell 11 spans x 240 to 300 and y 82 to 134. (243, 102) is 3 pixels inside its left line, and
    // (270, 132) is 2 pixels above its bottom line.
    EXPECT_EQ(QColor(image.pixel(4 * 60 + 30, 30 + 52 + 50)), highlight) << "the bottom line of the frame";
    EXPECT_EQ(highlightedCells(), std::vector<int>{22});

    // Same selection but no today, so the frame must go.
    paint(2000, 1, 17);
    EXPECT_EQ(QColor(drawn().pixel(4 * 60 + 30, 30 + 52 + 50)), white) << "no frame once today is not given";
}

} // namespace
