// A month or a date read from the lunar year table's rows must be the lunar
// calendar's, inside the rows and past them.

#include "data/lunar_year_table.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/lunar_service.h"
#include "engine/lunar_table_date.h"
#include "engine/lunar_table_first.h"
#include "lunar_date_description.h"
#include "lunarcal/chinese_calendar.h"

#include <gtest/gtest.h>

#include <limits>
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

class LunarTableFirst : public ::testing::Test {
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
TEST_F(LunarTableFirst, EveryMonthOfTheRowsIsTheCalendarsMonth)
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

TEST_F(LunarTableFirst, YearsPastTheRowsAreAskedOfTheCalendar)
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
TEST_F(LunarTableFirst, RowsAnswerForTheirYears)
{
    std::vector<std::string_view> edited(rows.begin(), rows.end());
    edited.at(2023 - 1881) = "20230122018010110101";
    const std::optional<ChineseMonth> leapThird = lunarMonthByTable(edited, 2023, 3, true);
    ASSERT_TRUE(leapThird.has_value());
    EXPECT_EQ(leapThird->length, 29);
    EXPECT_FALSE(lunarMonthByTable(edited, 2023, 2, true).has_value());
    EXPECT_EQ(lunarMonthByTable({}, 2023, 2, true), lunarcal::sharedCalendar().month(2023, 2, true));
}

// The moments a day's facts ask about: the day's noon and the noon after,
// from before the first row to past the last, and the far ends.
TEST_F(LunarTableFirst, EveryDayOfTheRowsHasTheServicesLunarDate)
{
    std::vector<DateTime> moments{makeDateTime(100, 1, 1, 12), makeDateTime(9999, 12, 31, 12),
                                  makeDateTime(9999, 12, 31), std::numeric_limits<double>::quiet_NaN(),
                                  makeDateTime(9999, 12, 31) + 1.0};
    for (DateTime day = makeDateTime(1881, 1, 1); day <= makeDateTime(2061, 2, 28); day += 1.0) {
        moments.push_back(day + 0.5);
        moments.push_back(day + 1.5);
    }
    int differing = 0;
    for (const DateTime moment : moments) {
        LunarDate fromService;
        const std::optional<LunarDate> expected =
            solarToLunar(moment, fromService) == 1 ? std::optional{fromService} : std::nullopt;
        const std::optional<LunarDate> byTable = lunarDateByTable(rows, moment);
        if (byTable != expected && ++differing <= 5) {
            ADD_FAILURE() << dateTimeText(moment) << ": table " << (byTable ? describe(*byTable) : "none")
                          << ", service " << (expected ? describe(*expected) : "none");
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace
