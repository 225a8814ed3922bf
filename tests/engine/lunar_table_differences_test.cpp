// The lunar year table, which the month cells show, and the service, which
// the detail panel shows, are separate sources. Over 1881..2060 they may
// differ only in the months the almanac table is known to place otherwise.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/app_state.h"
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

    // The table starts the months of 1914-11-17, 1916-02-03 and 1920-11-10 a
    // day after the almanacs of the time; those of 1989-08 and 2035-05 a day
    // before the rules; puts the leap month of 2033 after month 7 where the
    // rules put it after month 11; and runs a day ahead of the rules from
    // 2055-08-22 to 2056-02-14. Each differing day is counted in its month.
    const std::map<std::string, int> known{
        {"1914-11", 14}, {"1914-12", 16}, {"1916-02", 27}, {"1916-03", 3},  {"1920-11", 21}, {"1920-12", 9},
        {"1989-08", 30}, {"2033-08", 7},  {"2033-09", 30}, {"2033-10", 31}, {"2033-11", 30}, {"2033-12", 31},
        {"2034-01", 19}, {"2035-05", 25}, {"2035-06", 5},  {"2055-08", 10}, {"2055-09", 30}, {"2055-10", 31},
        {"2055-11", 30}, {"2055-12", 31}, {"2056-01", 31}, {"2056-02", 14}};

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
