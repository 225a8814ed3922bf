#include "sheets/sheet_request.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct SheetSize {
    int months;
    std::int32_t firstYear;
    std::int32_t firstMonth;
    const char* title;
};

void PrintTo(const SheetSize& size, std::ostream* out)
{
    *out << size.months << " months from " << size.firstYear << "-" << size.firstMonth;
}

std::vector<SheetPageMonth> monthsFrom(std::int32_t year, std::int32_t month, int count)
{
    std::vector<SheetPageMonth> months;
    for (int i = 0; i < count; ++i)
        months.push_back({year + (month - 1 + i) / 12, (month - 1 + i) % 12 + 1});
    return months;
}

SheetRequest requestOf(const SheetSize& size)
{
    SheetRequest request;
    request.firstYear = size.firstYear;
    request.firstMonth = size.firstMonth;
    request.months = size.months;
    return request;
}

class SheetSizeTest : public ::testing::TestWithParam<SheetSize> { };

// Every sheet names the year or years of its months, the last month's year
// only where it is not the first's.
TEST_P(SheetSizeTest, TitleNamesTheYearsOfItsMonths)
{
    const SheetSize& size = GetParam();
    EXPECT_EQ(sheetTitle(requestOf(size)), QString::fromUtf8(size.title));
}

TEST_P(SheetSizeTest, PagesRunOnFromTheFirstMonthAYearFromJanuary)
{
    const SheetSize& size = GetParam();
    const std::vector<SheetPageMonth> expected = size.months == 12
        ? monthsFrom(size.firstYear, 1, 12)
        : monthsFrom(size.firstYear, size.firstMonth, size.months);
    EXPECT_EQ(sheetPageMonths(requestOf(size)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SheetSizes, SheetSizeTest,
    ::testing::Values(SheetSize{1, 2024, 5, "2024年5月日历"}, SheetSize{2, 2024, 5, "2024年5月—6月日历"},
                      SheetSize{4, 2024, 5, "2024年5月—8月日历"}, SheetSize{6, 2024, 5, "2024年5月—10月日历"},
                      SheetSize{8, 2024, 5, "2024年5月—12月日历"},
                      SheetSize{10, 2024, 5, "2024年5月—2025年2月日历"},
                      SheetSize{2, 2024, 12, "2024年12月—2025年1月日历"},
                      // January to December whatever the first month.
                      SheetSize{12, 2024, 5, "2024年日历"}, SheetSize{12, 2024, 1, "2024年日历"},
                      SheetSize{1, 100, 1, "100年1月日历"}),
    [](const ::testing::TestParamInfo<SheetSize>& info) {
        return std::to_string(info.param.months) + "MonthsFrom" + std::to_string(info.param.firstYear) + "_" +
            std::to_string(info.param.firstMonth);
    });

TEST(SheetRequestTest, OnlyTheOfferedSizesAreSheets)
{
    for (int months = -1; months <= 13; ++months) {
        const bool offered = months == 1 || months == 2 || months == 4 || months == 6 || months == 8 ||
            months == 10 || months == 12;
        EXPECT_EQ(isOfferedSheetSize(months), offered) << months;
        SheetRequest request;
        request.firstYear = 2024;
        request.firstMonth = 5;
        request.months = months;
        EXPECT_EQ(sheetPageMonths(request).empty(), !offered) << months;
        EXPECT_EQ(sheetTitle(request).isEmpty(), !offered) << months;
    }
}

// The title names the pages the sheet has, not the ones asked for.
TEST(SheetRequestTest, ASheetHasNoPagesPastTheCalendarsEndAndNoneOutsideIt)
{
    SheetRequest request;
    request.firstYear = 9999;
    request.firstMonth = 11;
    request.months = 4;
    EXPECT_EQ(sheetPageMonths(request), (std::vector<SheetPageMonth>{{9999, 11}, {9999, 12}}));
    EXPECT_EQ(sheetTitle(request), QStringLiteral("9999年11月—12月日历"));
    for (const auto& [year, month, months] :
         {std::tuple{99, 12, 1}, {10000, 1, 1}, {2024, 0, 2}, {2024, 13, 2}, {2024, 5, 3}, {2024, 5, 0}}) {
        request.firstYear = year;
        request.firstMonth = month;
        request.months = months;
        EXPECT_TRUE(sheetPageMonths(request).empty()) << year << "-" << month << " x " << months;
        EXPECT_TRUE(sheetTitle(request).isEmpty()) << year << "-" << month << " x " << months;
    }
}

} // namespace
