#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_request.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

struct SheetSize {
    int months;
    SheetTemplateKind kind;
    const char* title; // of a sheet from May 2024
    const char* documentName;
    std::vector<SheetPageMonth> pages;
};

std::vector<SheetPageMonth> monthsFrom(std::int32_t year, std::int32_t month, int count)
{
    std::vector<SheetPageMonth> months;
    for (int i = 0; i < count; ++i)
        months.push_back({year + (month - 1 + i) / 12, (month - 1 + i) % 12 + 1});
    return months;
}

class SheetSizeTest : public ::testing::TestWithParam<SheetSize> { };

TEST_P(SheetSizeTest, TemplateTitleAndMonthsOfTheSheetSize)
{
    const SheetSize& size = GetParam();
    EXPECT_EQ(templateForMonths(size.months), size.kind);
    SheetRequest request;
    request.firstYear = 2024;
    request.firstMonth = 5;
    request.months = size.months;
    EXPECT_EQ(sheetTitle(request), QString::fromUtf8(size.title));
    EXPECT_EQ(sheetDocumentName(request), QString::fromUtf8(size.documentName));
    EXPECT_EQ(sheetPageMonths(request), size.pages);
}

INSTANTIATE_TEST_SUITE_P(
    SheetSizes, SheetSizeTest,
    ::testing::Values(
        SheetSize{1, SheetTemplateKind::TwoRow, "5月日历", "5月日历", monthsFrom(2024, 5, 1)},
        SheetSize{2, SheetTemplateKind::TwoRow, "", "2个月日历", monthsFrom(2024, 5, 2)},
        SheetSize{4, SheetTemplateKind::FourRow, "", "4个月日历", monthsFrom(2024, 5, 4)},
        SheetSize{6, SheetTemplateKind::FourRow, "", "6个月日历", monthsFrom(2024, 5, 6)},
        SheetSize{8, SheetTemplateKind::SevenRow, "8个月日历", "8个月日历", monthsFrom(2024, 5, 8)},
        // May 2024 to February 2025.
        SheetSize{10, SheetTemplateKind::SevenRow, "10个月日历", "10个月日历", monthsFrom(2024, 5, 10)},
        // January to December whatever the first month.
        SheetSize{12, SheetTemplateKind::SevenRow, "2024年日历", "2024年日历", monthsFrom(2024, 1, 12)}),
    [](const ::testing::TestParamInfo<SheetSize>& info) {
        return std::to_string(info.param.months) + "Months";
    });

TEST(MonthSheetPlanTest, SizesTheListDoesNotOfferHaveNoTemplate)
{
    for (const int months : {0, 3, 5, 7, 9, 11, 13, -1})
        EXPECT_FALSE(templateForMonths(months).has_value()) << months;
}

TEST(MonthSheetPlanTest, ASheetHasNoPagesPastTheCalendarsEndAndNoneOutsideIt)
{
    SheetRequest request;
    request.firstYear = 9999;
    request.firstMonth = 11;
    request.months = 4;
    EXPECT_EQ(sheetPageMonths(request), (std::vector<SheetPageMonth>{{9999, 11}, {9999, 12}}));
    for (const auto& [year, month, months] : {std::tuple{99, 12, 1}, {10000, 1, 1}, {2024, 0, 2}, {2024, 13, 2},
                                             {2024, 5, 3}, {2024, 5, 0}}) {
        request.firstYear = year;
        request.firstMonth = month;
        request.months = months;
        EXPECT_TRUE(sheetPageMonths(request).empty()) << year << "-" << month << " x " << months;
    }
}

} // namespace
