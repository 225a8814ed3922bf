// A month looked up by the lunar year table must be the lunar calendar's
// month, inside the table's rows and past them.

#include "data/lunar_year_table.h"
#include "engine/lunar_table_date.h"
#include "engine/lunar_table_month.h"
#include "lunarcal/chinese_calendar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using lunarcal::ChineseMonth;

std::string describe(const std::optional<ChineseMonth>& month)
{
    if (!month) {
        return "none";
    }
    return "from day " + std::to_string(month->firstDay) + " of lunar year " +
        std::to_string(month->lunarYear) + ", number " + std::to_string(month->number) +
        (month->isLeap ? " leap, " : ", ") + std::to_string(month->length) + " days";
}

class LunarTableMonth : public ::testing::Test {
protected:
    // Every month number 0..13, leap or not, of the year, by the table and by
    // the calendar; counts the months found.
    void expectCalendarsMonths(std::int32_t lunarYear, int& found)
    {
        for (std::int32_t number = 0; number <= 13; ++number) {
            for (const bool isLeap : {false, true}) {
                const std::optional<ChineseMonth> byTable =
                    lunarMonthByTable(rows, lunarYear, number, isLeap);
                const std::optional<ChineseMonth> byCalendar =
                    lunarcal::sharedCalendar().month(lunarYear, number, isLeap);
                EXPECT_EQ(byTable, byCalendar)
                    << lunarYear << "/" << number << (isLeap ? " leap: " : ": ") << "table "
                    << describe(byTable) << ", calendar " << describe(byCalendar);
                found += byTable ? 1 : 0;
            }
        }
    }

    const std::span<const std::string_view> rows = lunarYearRowTexts();
};

// The first day and the length of each month give every day of the rows, the
// leap months with them; a month that does not exist is missing on both sides.
TEST_F(LunarTableMonth, EveryMonthOfTheRowsIsTheCalendarsMonth)
{
    const LunarTableRange range = lunarTableRange(rows.front(), static_cast<std::int32_t>(rows.size()));
    int found = 0;
    for (std::int32_t lunarYear = range.firstYear; lunarYear <= range.lastYear; ++lunarYear) {
        expectCalendarsMonths(lunarYear, found);
    }
    EXPECT_EQ(range.firstYear, 1881);
    EXPECT_EQ(range.lastYear, 2060);
    EXPECT_EQ(found, 180 * 12 + 66);
}

TEST_F(LunarTableMonth, YearsPastTheRowsAreAskedOfTheCalendar)
{
    int found = 0;
    for (const std::int32_t lunarYear : {-1, 98, 99, 1880, 2061, 9999, 10000}) {
        expectCalendarsMonths(lunarYear, found);
    }
    // Twelve months each of 99, 1880, 2061 and 9999, and the leap third month
    // of 2061.
    EXPECT_EQ(found, 4 * 12 + 1);
}

// Inside its rows the table is read, not the calendar: a row set to another
// leap month answers with that month. Without rows every year is asked of the
// calendar.
TEST_F(LunarTableMonth, RowsAnswerForTheirYears)
{
    std::vector<std::string_view> edited(rows.begin(), rows.end());
    edited.at(2023 - 1881) = "20230122018010110101";
    const std::optional<ChineseMonth> leapThird = lunarMonthByTable(edited, 2023, 3, true);
    ASSERT_TRUE(leapThird.has_value());
    EXPECT_EQ(leapThird->length, 29);
    EXPECT_FALSE(lunarMonthByTable(edited, 2023, 2, true).has_value());
    EXPECT_EQ(lunarMonthByTable({}, 2023, 2, true), lunarcal::sharedCalendar().month(2023, 2, true));
}

} // namespace
