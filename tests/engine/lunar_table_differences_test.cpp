// The lunar year table, which the month cells show, and the service, which
// the detail panel shows, are separate sources. Over 1881..2060 they may
// differ only in the months the almanac table is known to place otherwise.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/app_state.h"
#include "data/lunar_year_table.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_cell_text.h"
#include "engine/lunar_service.h"

namespace {

// Gregorian months holding a day whose lunar date the two sources give
// differently, with the number of such days.
std::map<std::string, int> differingMonths(int& daysCompared)
{
    AppState state;
    buildLunarYearTable(state);
    std::map<std::string, int> months;
    daysCompared = 0;
    for (DateTime day = makeDateTime(1881, 1, 30); day <= makeDateTime(2060, 12, 31); day += 1.0) {
        const DateTimeParts parts = partsOf(day);
        state.viewYear = parts.year;
        state.viewMonth = parts.month;
        lunarCellText(state, parts.day);
        LunarDate fromService;
        ++daysCompared;
        if (solarToLunar(day, fromService) != 1 || !(fromService == state.cellLunar)) {
            char month[8];
            std::snprintf(month, sizeof month, "%04d-%02d", parts.year, parts.month);
            ++months[month];
        }
    }
    return months;
}

TEST(LunarTableDifferences, OnlyTheKnownMonthsDiffer)
{
    int daysCompared = 0;
    const std::map<std::string, int> months = differingMonths(daysCompared);

    const std::map<std::string, int> known{
        {"1914-11", 1}, {"1916-02", 1}, {"1920-11", 1}, {"1989-08", 1},
        {"2033-08", 7}, {"2033-09", 30}, {"2033-10", 31}, {"2033-11", 30}, {"2033-12", 31}, {"2034-01", 19},
        {"2035-05", 1},
        {"2055-08", 1}, {"2055-09", 30}, {"2055-10", 31}, {"2055-11", 30}, {"2055-12", 31}, {"2056-01", 31},
        {"2056-02", 14}};

    int daysDiffering = 0;
    for (const auto& [month, days] : months) {
        daysDiffering += days;
        std::printf("%s: %d days differ\n", month.c_str(), days);
    }
    std::printf("compared %d days 1881-01-30..2060-12-31: %d differ, in %zu months\n", daysCompared,
                daysDiffering, months.size());
    EXPECT_EQ(months, known);
}

}  // namespace
