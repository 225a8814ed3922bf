#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "core/app_state.h"
#include "data/lunar_year_table.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_table_date.h"

namespace {

class LunarTableLookup : public ::testing::Test {
protected:
    LunarTableLookup() { buildLunarYearTable(state.tables); }

    AppState state;
};

TEST_F(LunarTableLookup, RangeIsReadFromTheTable)
{
    const LunarTableRange range = lunarTableRange(state.tables.LunarYearTable);
    EXPECT_EQ(range.firstYear, 1881);
    EXPECT_EQ(range.lastYear, 2060);
    EXPECT_EQ(range.firstDay, makeDateTime(1881, 1, 30));
    EXPECT_EQ(range.lastDay, makeDateTime(2060, 12, 31));
}

TEST_F(LunarTableLookup, RangeMovesWithTheFirstRow)
{
    state.tables.LunarYearTable.at(1) = "18820218010101011011";
    const LunarTableRange range = lunarTableRange(state.tables.LunarYearTable);
    EXPECT_EQ(range.firstYear, 1882);
    EXPECT_EQ(range.lastYear, 2061);
    EXPECT_EQ(range.firstDay, makeDateTime(1882, 2, 18));
    EXPECT_EQ(range.lastDay, makeDateTime(2061, 12, 31));
}

TEST_F(LunarTableLookup, DatesAndMonthLengthsAtTheEdges)
{
    struct Case {
        DateTime day;
        LunarDate date;
        std::int32_t monthLength;
    };
    const Case cases[] = {
        {makeDateTime(1881, 1, 30), {1881, 1, 1, false}, 29},
        {makeDateTime(2060, 12, 31), {2060, 12, 9, false}, 29},
        {makeDateTime(2024, 2, 9), {2023, 12, 30, false}, 30},   // before the new year of its row
        {makeDateTime(2024, 2, 10), {2024, 1, 1, false}, 29},
        {makeDateTime(2023, 3, 22), {2023, 2, 1, true}, 29},     // a leap month
        {makeDateTime(2056, 2, 14), {2055, 12, 29, false}, 29},  // the last day of 2055
        {makeDateTime(2024, 2, 10, 23, 59, 59), {2024, 1, 1, false}, 29},
    };
    for (const Case& c : cases) {
        const std::optional<LunarTableDate> found = lunarTableDateOf(state.tables.LunarYearTable, c.day);
        ASSERT_TRUE(found.has_value()) << c.day;
        EXPECT_EQ(found->date, c.date) << c.day;
        EXPECT_EQ(found->monthLength, c.monthLength) << c.day;
    }
}

TEST_F(LunarTableLookup, DaysOutsideTheRangeHaveNoDate)
{
    for (const DateTime day : {makeDateTime(1881, 1, 29), makeDateTime(2060, 12, 31, 0, 0, 1),
                               makeDateTime(2061, 1, 1), makeDateTime(100, 1, 1), makeDateTime(9999, 12, 31),
                               std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300}) {
        EXPECT_FALSE(lunarTableDateOf(state.tables.LunarYearTable, day).has_value()) << day;
    }
}

// A table that was never built holds empty rows: a day of any year still
// gets an answer, and no row is read outside the table (which would abort).
TEST(LunarTableLookupOfAnEmptyTable, AnswersWithoutLeavingTheTable)
{
    const LunarYearRows empty;
    const LunarTableRange range = lunarTableRange(empty);
    for (DateTime day = makeDateTime(100, 1, 1); day <= makeDateTime(9999, 12, 31); day += 97) {
        if (const std::optional<LunarTableDate> found = lunarTableDateOf(empty, day)) {
            EXPECT_GE(found->date.year, range.firstYear) << day;
            EXPECT_LE(found->date.year, range.lastYear) << day;
        }
    }
    EXPECT_FALSE(lunarTableDateOf(empty, makeDateTime(2024, 2, 10)).has_value());
}

} // namespace
