// The month cell text from the lunar calendar service, which the terminal
// shows for every year, against the text the window takes from the lunar
// year table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendar_tables.h"
#include "data/lunar_year_table.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/lunar_cell_text.h"
#include "engine/lunar_service.h"
#include "engine/lunar_table_date.h"
#include "engine/service_cell_text.h"

namespace {

TEST(ServiceCellText, TheTablesTextOnEveryDayTheTableCovers)
{
    CalendarTables tables;
    buildLunarYearTable(tables);
    const LunarTableRange range = lunarTableRange(tables.LunarYearTable);
    std::vector<std::string> differing;
    for (DateTime day = range.firstDay; day <= range.lastDay; day += 1.0) {
        const DateTimeParts parts = partsOf(day);
        const std::string fromTable = lunarCellTextOf(tables.LunarYearTable, parts.year, parts.month, parts.day);
        const std::string fromService = serviceCellText(parts.year, parts.month, parts.day);
        if (fromTable.empty() || fromService != fromTable) {
            differing.push_back(dateTimeText(day).substr(0, 10) + ": table " + fromTable + ", service " +
                                fromService);
        }
    }
    EXPECT_TRUE(differing.empty()) << differing.size() << " days differ, first " << differing.front();
}

struct FarDay {
    std::int32_t year, month, day;
    const char* text;
};

// Days the table does not reach, each on a rule of its own: a month start,
// a term, the festivals, a Gregorian festival, a plain day name.
TEST(ServiceCellText, DaysBeyondTheTable)
{
    const FarDay cases[] = {
        {1700, 2, 19, "春节"}, // 康熙三十九年正月初一
        {1700, 3, 5, "元宵节"},
        {1700, 3, 21, "二月小"},
        {1700, 1, 20, "大寒"}, // the term beats 腊月小
        {2200, 2, 15, "春节"},
        {2200, 12, 25, "圣诞节"},
        {1880, 12, 21, "冬至"},
        {1881, 1, 29, "除夕"}, // the eve of the table's first day
        {2061, 1, 1, "元旦"},
        {100, 1, 2, "初六"},
        {9999, 12, 30, "腊月小"},
        {9999, 12, 31, "小寒"},
    };
    for (const FarDay& c : cases) {
        EXPECT_EQ(serviceCellText(c.year, c.month, c.day), c.text)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

// 春节 falls on the day the service begins the lunar year, in every century.
TEST(ServiceCellText, SpringFestivalOnTheServicesNewYear)
{
    for (std::int32_t lunarYear = 100; lunarYear <= 9999; lunarYear += 97) {
        const DateTimeParts newYear = partsOf(lunarToSolar(lunarYear, 1, 1, false));
        EXPECT_EQ(serviceCellText(newYear.year, newYear.month, newYear.day), "春节") << lunarYear;
    }
}

} // namespace
