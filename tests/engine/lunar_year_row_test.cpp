#include <gtest/gtest.h>

#include "engine/date_time_parts.h"
#include "engine/lunar_month_walk.h"
#include "engine/lunar_year_row.h"

namespace {

constexpr const char* row2023 = "20230122080110110101";
constexpr const char* row2055 = "20550128011014001010";

TEST(LunarYearRow, NewYearDateIsTheDateOfTheFirstEightDigits)
{
    EXPECT_EQ(rowNewYearDate(row2023), makeDateTime(2023, 1, 22));
    EXPECT_EQ(rowNewYearDate("18810130010101811010"), -6908);
    EXPECT_EQ(rowNewYearDate("20600202100100101110"), makeDateTime(2060, 2, 2));
}

TEST(LunarYearRow, MalformedRowsStillGiveADate)
{
    EXPECT_EQ(rowNewYearDate("2023"), makeDateTime(2023, 1, 1));
    EXPECT_EQ(rowNewYearDate(""), makeDateTime(100, 1, 1));
    EXPECT_EQ(rowNewYearDate("2023xx22"), makeDateTime(2023, 1, 22));
}

TEST(LunarYearRow, MonthCodes)
{
    EXPECT_EQ(lunarMonthCode(row2023, 1), 0);
    EXPECT_EQ(lunarMonthCode(row2023, 2), 8);
    EXPECT_EQ(lunarMonthCode(row2023, 12), 1);
    EXPECT_EQ(lunarMonthCode(row2023, 0), -1);
    EXPECT_EQ(lunarMonthCode(row2023, 13), -1);
    EXPECT_EQ(lunarMonthCode("2023012208", 3), -1);
    EXPECT_EQ(lunarMonthCode("2023012208x", 3), -1);
}

TEST(LunarMonthWalk, DaysOfTheYearFallIntoTheirMonths)
{
    struct Case {
        const char* row;
        std::int32_t dayOfYear;
        LunarMonthDay found;
    };
    const Case cases[] = {
        {row2023, 1, {1, 1, false, 29}},
        {row2023, 29, {1, 29, false, 29}},
        {row2023, 30, {2, 1, false, 30}},
        {row2023, 59, {2, 30, false, 30}},
        {row2023, 60, {2, 1, true, 29}}, // the leap month after month 2
        {row2023, 88, {2, 29, true, 29}},
        {row2023, 89, {3, 1, false, 29}},
        {row2023, 384, {12, 30, false, 30}},
        // code 9: a 30-day month followed by a 30-day leap month
        {"19330126011090101001", 118 + 30, {5, 30, false, 30}},
        {"19330126011090101001", 118 + 31, {5, 1, true, 30}},
        {"19330126011090101001", 118 + 60, {5, 30, true, 30}},
        // code 5: a 29-day month followed by a 30-day leap month
        {"20170128010105010111", 147 + 29, {6, 29, false, 29}},
        {"20170128010105010111", 147 + 59, {6, 30, true, 30}},
        // code 4: a 29-day month followed by a 29-day leap month
        {"18840128100141011011", 118 + 58, {5, 29, true, 29}},
        {"18840128100141011011", 118 + 59, {6, 1, false, 30}},
        {row2055, 382, {12, 29, false, 29}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findLunarMonthDay(c.row, c.dayOfYear), c.found) << c.row << " day " << c.dayOfYear;
    }
}

TEST(LunarMonthWalk, ADayBeyondTheRowsMonthsContinuesItsLastMonth)
{
    EXPECT_EQ(findLunarMonthDay(row2055, 383), (LunarMonthDay{12, 30, false, 29}));
    // A row whose twelfth month is followed by a leap month continues that one.
    EXPECT_EQ(findLunarMonthDay("20000101000000000004", 12 * 29 + 29 + 1), (LunarMonthDay{12, 30, true, 29}));
}

} // namespace
