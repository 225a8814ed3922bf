#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "data/lunar_year_table.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_year_row.h"

namespace {

class LunarYearTable : public ::testing::Test {
protected:
    LunarYearTable() { buildLunarYearTable(state.tables); }

    const std::string& row(std::int32_t year) const { return state.tables.LunarYearTable.at(year - 1880); }

    AppState state;
};

std::int32_t daysOfLunarYear(const std::string& row)
{
    std::int32_t days = 0;
    for (const LunarRowMonth& month : decodeLunarYearRow(row).months) {
        days += month.length;
    }
    return days;
}

std::vector<LunarRowMonth> leapMonthsOf(const std::string& row)
{
    std::vector<LunarRowMonth> leapMonths;
    for (const LunarRowMonth& month : decodeLunarYearRow(row).months) {
        if (month.isLeap) {
            leapMonths.push_back(month);
        }
    }
    return leapMonths;
}

TEST_F(LunarYearTable, FirstAndLastRows)
{
    EXPECT_EQ(state.tables.LunarYearTable.at(1), "18810130010101811010");
    EXPECT_EQ(state.tables.LunarYearTable.at(180), "20600202100100101110");
    EXPECT_EQ(row(1884), "18840128100141011011");
    EXPECT_EQ(row(1933), "19330126011090101001");
    EXPECT_EQ(row(2017), "20170128010105010111");
    EXPECT_EQ(row(2023), "20230122080110110101");
    EXPECT_EQ(row(2033), "20330131010010101181");  // the leap month after month 11
}

// Twenty digits: the year, a new-year day in January or February, and twelve
// known month codes, so that the months run 1..12 with at most one leap month
// right after its regular month.
TEST_F(LunarYearTable, EveryRowHoldsItsYearAndTwelveKnownMonthCodes)
{
    for (std::int32_t entry = 1; entry <= 180; ++entry) {
        const std::string& text = state.tables.LunarYearTable.at(entry);
        ASSERT_EQ(text.size(), 20U) << entry;
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        EXPECT_EQ(text.substr(0, 4), std::to_string(1880 + entry));
        const DateTimeParts newYear = partsOf(decodeLunarYearRow(text).newYear);
        EXPECT_EQ(newYear.year, 1880 + entry) << text;
        EXPECT_TRUE(newYear.month == 1 || newYear.month == 2) << text;

        std::int32_t expectedNumber = 1;
        std::int32_t leapMonths = 0;
        for (const LunarRowMonth& month : decodeLunarYearRow(text).months) {
            if (month.isLeap) {
                ++leapMonths;
                EXPECT_EQ(month.number, expectedNumber - 1) << text;
            } else {
                EXPECT_EQ(month.number, expectedNumber++) << text;
            }
        }
        EXPECT_EQ(expectedNumber, 13) << text;
        EXPECT_LE(leapMonths, 1) << text;
    }
}

TEST_F(LunarYearTable, LeapMonthsAndYearLengths)
{
    std::int32_t rowsWithLeapMonth = 0;
    for (std::int32_t year = 1881; year <= 2060; ++year) {
        const std::int32_t days = daysOfLunarYear(row(year));
        const bool hasLeapMonth = !leapMonthsOf(row(year)).empty();
        rowsWithLeapMonth += hasLeapMonth ? 1 : 0;
        if (hasLeapMonth) {
            EXPECT_TRUE(days >= 383 && days <= 385) << year << ": " << days;
        } else {
            EXPECT_TRUE(days >= 353 && days <= 355) << year << ": " << days;
        }
    }
    EXPECT_EQ(rowsWithLeapMonth, 66);
    EXPECT_EQ(leapMonthsOf(row(1884)), (std::vector<LunarRowMonth>{{5, true, 29}}));
    EXPECT_EQ(leapMonthsOf(row(2006)), (std::vector<LunarRowMonth>{{7, true, 29}}));
    EXPECT_EQ(leapMonthsOf(row(2023)), (std::vector<LunarRowMonth>{{2, true, 29}}));
}

TEST_F(LunarYearTable, NewYearDaysLieBetweenJanuary21AndFebruary20)
{
    std::set<std::int32_t> earliest;
    std::set<std::int32_t> latest;
    for (std::int32_t year = 1881; year <= 2060; ++year) {
        const DateTime newYear = decodeLunarYearRow(row(year)).newYear;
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

// Each row's months must reach exactly to the next row's new year.
TEST_F(LunarYearTable, NeighbouringRowsAgreeToTheDay)
{
    for (std::int32_t year = 1881; year < 2060; ++year) {
        const std::int32_t gap =
            wholeDaysBetween(decodeLunarYearRow(row(year)).newYear, decodeLunarYearRow(row(year + 1)).newYear);
        const std::int32_t expected = daysOfLunarYear(row(year));
        EXPECT_EQ(gap, expected) << row(year) << " -> " << row(year + 1);
    }
}

TEST_F(LunarYearTable, BuildingReplacesWhateverTheTableHeld)
{
    state.tables.LunarYearTable.at(100).clear();
    buildLunarYearTable(state.tables);
    EXPECT_EQ(state.tables.LunarYearTable.at(100), row(1980));
    EXPECT_EQ(row(1980), "19800216100101011011");
}

} // namespace
