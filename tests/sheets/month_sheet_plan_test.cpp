#include "sheets/month_sheet_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SheetSize {
    int months;
    SheetTemplateKind kind;
    const char* title; // with the year box at 2024 and the month box at 5
    std::vector<SheetCell> cells; // of pages 1, 2, ...
    int firstMonth;
    bool runsOn;
};

class SheetSizeTest : public ::testing::TestWithParam<SheetSize> { };

TEST_P(SheetSizeTest, TemplateTitleCellsAndMonthsOfTheSheetSize)
{
    const SheetSize& size = GetParam();
    EXPECT_EQ(templateForMonths(size.months), size.kind);
    EXPECT_EQ(sheetTitle(size.months, QStringLiteral("2024"), QStringLiteral("5")),
              QString::fromUtf8(size.title));
    ASSERT_EQ(size.cells.size(), static_cast<std::size_t>(size.months));
    for (int page = 1; page <= size.months; ++page)
        EXPECT_EQ(pageCell(size.months, page), size.cells.at(page - 1)) << "page " << page;
    EXPECT_EQ(firstMonthOf(size.months, 5), size.firstMonth);
    EXPECT_EQ(runsOnMonthByMonth(size.months), size.runsOn);
}

const std::vector<SheetCell> halves{{2, 1}, {2, 4}, {3, 1}, {3, 4}, {4, 1}, {4, 4},
                                    {5, 1}, {5, 4}, {6, 1}, {6, 4}, {7, 1}, {7, 4}};

std::vector<SheetCell> firstHalves(int count)
{
    return {halves.begin(), halves.begin() + count};
}

INSTANTIATE_TEST_SUITE_P(
    SheetSizes, SheetSizeTest,
    ::testing::Values(SheetSize{1, SheetTemplateKind::TwoRow, "5月日历", {{1, 1}}, 5, false},
                      SheetSize{2, SheetTemplateKind::TwoRow, "", {{1, 1}, {2, 1}}, 5, true},
                      SheetSize{4, SheetTemplateKind::FourRow, "", firstHalves(4), 5, true},
                      SheetSize{6, SheetTemplateKind::FourRow, "", firstHalves(6), 5, true},
                      SheetSize{8, SheetTemplateKind::SevenRow, "8个月日历", firstHalves(8), 5, true},
                      SheetSize{10, SheetTemplateKind::SevenRow, "10个月日历", firstHalves(10), 5, true},
                      SheetSize{12, SheetTemplateKind::SevenRow, "2024年日历", firstHalves(12), 1, false}),
    [](const ::testing::TestParamInfo<SheetSize>& info) {
        return std::to_string(info.param.months) + "Months";
    });

TEST(MonthSheetPlanTest, SizesTheListDoesNotOfferHaveNoTemplate)
{
    for (const int months : {0, 3, 5, 7, 9, 11, 13, -1})
        EXPECT_FALSE(templateForMonths(months).has_value()) << months;
}

TEST(MonthSheetPlanTest, TitlesTakeTheBoxesTextsAsTheyAre)
{
    EXPECT_EQ(sheetTitle(1, QStringLiteral("2024"), QStringLiteral("05")), QStringLiteral("05月日历"));
    EXPECT_EQ(sheetTitle(12, QStringLiteral("0999"), QStringLiteral("5")), QStringLiteral("0999年日历"));
}

} // namespace
