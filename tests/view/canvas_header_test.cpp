#include "engine/month_page.h"
#include "view/canvas_header.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QColor silver(192, 192, 192);

std::vector<LineItem> linesOf(const CanvasDrawing& drawing)
{
    std::vector<LineItem> lines;
    for (const DrawItem& item : drawing) {
        if (const auto* line = std::get_if<LineItem>(&item))
            lines.push_back(*line);
    }
    return lines;
}

std::vector<TextItem> textsOf(const CanvasDrawing& drawing)
{
    std::vector<TextItem> texts;
    for (const DrawItem& item : drawing) {
        if (const auto* text = std::get_if<TextItem>(&item))
            texts.push_back(*text);
    }
    return texts;
}

bool hasLine(const std::vector<LineItem>& lines, QPoint from, QPoint to)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LineItem& line) { return line.from == from && line.to == to; });
}

TEST(CellSize, ShareTheCanvasBetweenTheColumnsAndTheRowsBelowTheHeader)
{
    EXPECT_EQ(cellSizeOf(421, 345, 30, 7, 6), (CellSize{60, 52}));
    EXPECT_EQ(cellSizeOf(421, 375, 60, 7, 6), (CellSize{60, 52}));
    EXPECT_EQ(cellSizeOf(421, 345, 30, 0, 6), (CellSize{0, 0}));
}

TEST(CanvasHeader, NormalModeHasTheWeekdayBandAndTheGridInSilver)
{
    const std::vector<LineItem> lines = linesOf(canvasHeaderDrawing({421, 30, 7, 6, {60, 52}}));
    for (const LineItem& line : lines)
        EXPECT_EQ(line.color, silver);
    for (int i = 0; i <= 7; ++i) {
        EXPECT_TRUE(hasLine(lines, {i * 60, 0}, {i * 60, 30})) << i;
        EXPECT_TRUE(hasLine(lines, {i * 60, 30}, {i * 60, 342})) << i;
    }
    for (int j = 0; j <= 6; ++j)
        EXPECT_TRUE(hasLine(lines, {0, 30 + j * 52}, {420, 30 + j * 52})) << j;
    EXPECT_TRUE(hasLine(lines, {0, 0}, {420, 0}));
}

TEST(CanvasHeader, WeekdayNamesAreCentredInTheirColumnsWithSundayRedAndSaturdayBlue)
{
    const MonthPage june = monthPage(2024, 6, {});
    for (const bool sheetMode : {false, true}) {
        const PageLayout layout{421, sheetMode ? 60 : 30, 7, 6, {60, 52}};
        std::vector<TextItem> names = textsOf(canvasHeaderDrawing(layout, sheetMode ? &june : nullptr));
        if (sheetMode)
            names.erase(names.begin()); // the title
        ASSERT_EQ(names.size(), 7u);
        const QStringList expected{"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
        for (int column = 0; column < 7; ++column) {
            const TextItem& name = names[static_cast<std::size_t>(column)];
            EXPECT_EQ(name.text, expected[column]);
            EXPECT_EQ(name.position,
                      QPoint(column * 60 + (60 - smallFontWidth(name.text)) / 2, (sheetMode ? 30 : 0) + 9));
            EXPECT_EQ(name.font, smallFont);
            const QColor colour = column == 0 ? QColor(255, 0, 0)
                : column == 6                 ? QColor(0, 0, 255)
                                              : QColor(0, 0, 0);
            EXPECT_EQ(name.color, colour) << column;
        }
    }
}

TEST(CanvasHeader, SheetModeWritesTheTitleInAnOpenBandAboveTheWeekdays)
{
    const MonthPage june = monthPage(2024, 6, {});
    const CanvasDrawing drawing = canvasHeaderDrawing(sheetPageLayout(421, 375), &june);

    const TextItem title = textsOf(drawing).front();
    // 2024 is a 甲辰 year; 13 June lies after 芒种, in the 庚午 month.
    EXPECT_EQ(title.text, QStringLiteral("2024年  甲辰") + QString(24, ' ') + QStringLiteral("6月  庚午"));
    EXPECT_EQ(title.position, QPoint(10, 10));
    EXPECT_EQ(title.color, QColor(255, 0, 0));
    EXPECT_EQ(title.font, (CanvasFont{15, true}));

    const std::vector<LineItem> lines = linesOf(drawing);
    EXPECT_TRUE(hasLine(lines, {0, 0}, {0, 60}));
    EXPECT_TRUE(hasLine(lines, {420, 0}, {420, 60}));
    for (int i = 1; i < 7; ++i) {
        EXPECT_TRUE(hasLine(lines, {i * 60, 30}, {i * 60, 60})) << i;
        EXPECT_FALSE(hasLine(lines, {i * 60, 0}, {i * 60, 30})) << i;
    }
    EXPECT_TRUE(hasLine(lines, {0, 60}, {420, 60}));
    EXPECT_TRUE(hasLine(lines, {0, 372}, {420, 372}));
}

} // namespace
