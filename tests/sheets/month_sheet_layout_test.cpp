#include "sheets/month_sheet_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The printable areas of the papers, in millimetres: the paper less 10 mm
// at either side and 15 mm above and below.
struct Paper {
    const char* name;
    QSizeF printable;
};

constexpr Paper a4Portrait{"A4Portrait", {190, 267}};
constexpr Paper a4Landscape{"A4Landscape", {277, 180}};
constexpr Paper a3Portrait{"A3Portrait", {277, 390}};
constexpr Paper a3Landscape{"A3Landscape", {400, 267}};
constexpr Paper letterPortrait{"LetterPortrait", {195.9, 249.4}};
constexpr Paper letterLandscape{"LetterLandscape", {259.4, 185.9}};

struct LayoutCase {
    Paper paper;
    int months;
    bool titled;
    int columns;
    int rows;
};

void PrintTo(const LayoutCase& layoutCase, std::ostream* out)
{
    *out << layoutCase.paper.name << ' ' << layoutCase.months << " months";
}

QRectF unitedBlocks(const MonthSheetLayout& layout)
{
    QRectF united = layout.title;
    for (const QRectF& block : layout.months)
        united |= block;
    return united;
}

class MonthSheetLayoutTest : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(MonthSheetLayoutTest, ArrangesTheMonthsForThePaperAndFillsItKeepingTheCellsShape)
{
    const LayoutCase& wanted = GetParam();
    const QSizeF printable = wanted.paper.printable;
    const MonthSheetLayout layout = monthSheetLayout(printable, wanted.months, wanted.titled);

    EXPECT_EQ(layout.columns, wanted.columns);
    EXPECT_EQ(layout.rows, wanted.rows);
    ASSERT_EQ(layout.months.size(), static_cast<std::size_t>(wanted.months));
    const QRectF drawn = unitedBlocks(layout);
    EXPECT_TRUE(QRectF(QPointF(), printable).adjusted(-0.01, -0.01, 0.01, 0.01).contains(drawn));
    EXPECT_GE(drawn.width(), 0.85 * printable.width());
    EXPECT_GE(drawn.height(), 0.85 * printable.height());
    EXPECT_EQ(layout.title.isEmpty(), !wanted.titled);
    for (std::size_t month = 0; month < layout.months.size(); ++month) {
        const QRectF& block = layout.months[month];
        const double aspect = block.width() / block.height();
        EXPECT_GE(aspect, monthBlockAspect / monthBlockStretch - 1e-9) << "month " << month + 1;
        EXPECT_LE(aspect, monthBlockAspect * monthBlockStretch + 1e-9) << "month " << month + 1;
        EXPECT_GE(block.top(), layout.title.bottom() - 1e-9) << "month " << month + 1;
        for (std::size_t other = month + 1; other < layout.months.size(); ++other)
            EXPECT_FALSE(block.intersects(layout.months[other])) << month + 1 << " and " << other + 1;
    }
    // Row by row, left to right.
    if (wanted.columns > 1) {
        EXPECT_LT(layout.months[0].left(), layout.months[1].left());
    }
    if (wanted.rows > 1) {
        EXPECT_LT(layout.months[0].top(), layout.months[static_cast<std::size_t>(wanted.columns)].top());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Papers, MonthSheetLayoutTest,
    ::testing::Values(LayoutCase{a4Portrait, 1, true, 1, 1}, LayoutCase{a4Portrait, 2, false, 1, 2},
                      LayoutCase{a4Portrait, 4, false, 2, 2}, LayoutCase{a4Portrait, 6, false, 2, 3},
                      LayoutCase{a4Portrait, 8, true, 2, 4}, LayoutCase{a4Portrait, 10, true, 3, 4},
                      LayoutCase{a4Portrait, 12, true, 3, 4}, LayoutCase{a4Landscape, 1, true, 1, 1},
                      LayoutCase{a4Landscape, 2, false, 2, 1}, LayoutCase{a4Landscape, 4, false, 2, 2},
                      LayoutCase{a4Landscape, 6, false, 3, 2}, LayoutCase{a4Landscape, 8, true, 4, 2},
                      LayoutCase{a4Landscape, 10, true, 4, 3}, LayoutCase{a4Landscape, 12, true, 4, 3},
                      LayoutCase{a3Portrait, 1, true, 1, 1}, LayoutCase{a3Portrait, 2, false, 1, 2},
                      LayoutCase{a3Portrait, 6, false, 2, 3}, LayoutCase{a3Portrait, 12, true, 3, 4},
                      LayoutCase{a3Landscape, 1, true, 1, 1}, LayoutCase{a3Landscape, 2, false, 2, 1},
                      LayoutCase{a3Landscape, 6, false, 3, 2}, LayoutCase{a3Landscape, 12, true, 4, 3},
                      LayoutCase{letterPortrait, 1, true, 1, 1}, LayoutCase{letterPortrait, 2, false, 1, 2},
                      LayoutCase{letterPortrait, 6, false, 2, 3}, LayoutCase{letterPortrait, 12, true, 3, 4},
                      LayoutCase{letterLandscape, 1, true, 1, 1}, LayoutCase{letterLandscape, 2, false, 2, 1},
                      LayoutCase{letterLandscape, 6, false, 3, 2},
                      LayoutCase{letterLandscape, 12, true, 4, 3}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
        return std::string(info.param.paper.name) + std::to_string(info.param.months) + "Months";
    });

TEST(MonthSheetLayoutTest, AYearOnA3LandscapeHasItsTextAboutOneAndAHalfTimesItsSizeOnA4Portrait)
{
    const double a4 =
        monthTextScale(monthSheetLayout(a4Portrait.printable, 12, true).months.front(), monthPageSize);
    const double a3 =
        monthTextScale(monthSheetLayout(a3Landscape.printable, 12, true).months.front(), monthPageSize);
    EXPECT_GE(a3 / a4, 1.35);
    EXPECT_LE(a3 / a4, 1.6);
}

TEST(MonthSheetLayoutTest, TheTextScalesByTheBlocksNarrowerDirection)
{
    EXPECT_DOUBLE_EQ(monthTextScale(QRectF(0, 0, 842, 1500), monthPageSize), 2);
    EXPECT_DOUBLE_EQ(monthTextScale(QRectF(5, 5, 1684, 750), monthPageSize), 2);
    // A month drawn taller, for the height its rows need, is drawn smaller
    // in a block whose height is its narrower direction.
    EXPECT_DOUBLE_EQ(monthTextScale(QRectF(5, 5, 1684, 750), QSizeF(421, 500)), 1.5);
}

TEST(MonthSheetLayoutTest, NoMonthsOrNoRoomGiveNoBlocks)
{
    EXPECT_TRUE(monthSheetLayout(a4Portrait.printable, 0, true).months.empty());
    EXPECT_TRUE(monthSheetLayout(QSizeF(0, 267), 12, true).months.empty());
}

} // namespace
