#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/app_state.h"
#include "data/lunar_year_table.h"
#include "engine/date_time_days.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_year_row.h"

namespace {

class LunarYearTable : public ::testing::Test {
protected:
    LunarYearTable() { buildLunarYearTable(state); }

    const std::string& row(std::int32_t year) const { return state.LunarYearTable.at(year - 1880); }

    AppState state;
};

std::int32_t daysOfLunarYear(const std::string& row)
{
    std::int32_t days = 0;
    for (std::int32_t month = 1; month <= 12; ++month) {
        switch (lunarMonthCode(row, month)) {
        case 0: days += 29; break;
        case 1: days += 30; break;
        case 4: days += 29 + 29; break;
        case 5: days += 29 + 30; break;
        case 8: days += 30 + 29; break;
        case 9: days += 30 + 30; break;
        default: ADD_FAILURE() << row << " month " << month; break;
        }
    }
    return days;
}

TEST_F(LunarYearTable, FirstAndLastRows)
{
    EXPECT_EQ(state.LunarYearTable.at(1), "18810130010101811010");
    EXPECT_EQ(state.LunarYearTable.at(180), "20600202100100101110");
    EXPECT_EQ(row(1884), "18840128100141011011");
    EXPECT_EQ(row(1933), "19330126011090101001");
    EXPECT_EQ(row(2017), "20170128010105010111");
    EXPECT_EQ(row(2023), "20230122080110110101");
    EXPECT_EQ(row(2033), "20330131010010811101");
}

TEST_F(LunarYearTable, EveryRowHoldsItsYearAndTwentyDigitsOfKnownCodes)
{
    for (std::int32_t entry = 1; entry <= 180; ++entry) {
        const std::string& text = state.LunarYearTable.at(entry);
        ASSERT_EQ(text.size(), 20U) << entry;
        EXPECT_EQ(text.substr(0, 4), std::to_string(1880 + entry));
        EXPECT_TRUE(text.substr(4, 2) == "01" || text.substr(4, 2) == "02") << text;
        std::int32_t leapCodes = 0;
        for (std::size_t at = 8; at < 20; ++at) {
            EXPECT_NE(std::string("014589").find(text[at]), std::string::npos) << text;
            leapCodes += std::string("4589").find(text[at]) != std::string::npos ? 1 : 0;
        }
        EXPECT_LE(leapCodes, 1) << text;
    }
}

TEST_F(LunarYearTable, LeapMonthsAndYearLengths)
{
    std::int32_t rowsWithLeapMonth = 0;
    for (std::int32_t year = 1881; year <= 2060; ++year) {
        const std::int32_t days = daysOfLunarYear(row(year));
        const bool hasLeapMonth = row(year).find_first_of("4589", 8) != std::string::npos;
        rowsWithLeapMonth += hasLeapMonth ? 1 : 0;
        if (year == 2055) {
            EXPECT_EQ(days, 382);
        } else if (hasLeapMonth) {
            EXPECT_TRUE(days >= 383 && days <= 385) << year << ": " << days;
        } else {
            EXPECT_TRUE(days >= 353 && days <= 355) << year << ": " << days;
        }
    }
    EXPECT_EQ(rowsWithLeapMonth, 66);
    EXPECT_EQ(lunarMonthCode(row(1884), 5), 4);
    EXPECT_EQ(lunarMonthCode(row(2006), 7), 8);
    EXPECT_EQ(lunarMonthCode(row(2023), 2), 8);
}

TEST_F(LunarYearTable, NewYearDaysLieBetweenJanuary21AndFebruary20)
{
    std::set<std::int32_t> earliest;
    std::set<std::int32_t> latest;
    for (std::int32_t year = 1881; year <= 2060; ++year) {
        const DateTime newYear = rowNewYearDate(row(year));
        const std::int32_t offset = wholeDaysBetween(makeDateTime(year, 1, 21), newYear);
        EXPECT_TRUE(offset >= 0 && offset <= 30) << row(year);
        if (offset == 0) {
            earliest.insert(year);
        }
        if (offset == 30) {
            latest.insert(year);
        }
    }
    EXPECT_EQ(earliest, (std::set<std::int32_t>{1890, 1966}));
    EXPECT_EQ(latest, (std::set<std::int32_t>{1920, 1985}));
}

// Each row's months must reach exactly to the next row's new year; the row of
// 2055 is one day short, as printed in the almanac the table comes from.
TEST_F(LunarYearTable, NeighbouringRowsAgreeToTheDayExceptThe2055Row)
{
    for (std::int32_t year = 1881; year < 2060; ++year) {
        const std::int32_t gap = wholeDaysBetween(rowNewYearDate(row(year)), rowNewYearDate(row(year + 1)));
        const std::int32_t expected = daysOfLunarYear(row(year)) + (year == 2055 ? 1 : 0);
        EXPECT_EQ(gap, expected) << row(year) << " -> " << row(year + 1);
    }
}

TEST_F(LunarYearTable, BuildingReplacesWhateverTheTableHeld)
{
    state.LunarYearTable.at(100).clear();
    buildLunarYearTable(state);
    EXPECT_EQ(state.LunarYearTable.at(100), row(1980));
    EXPECT_EQ(row(1980), "19800216100101011011");
}

} // namespace
