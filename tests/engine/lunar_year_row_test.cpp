#include <gtest/gtest.h>

#include <vector>

#include "engine/date_time_parts.h"
#include "engine/lunar_month_walk.h"
#include "engine/lunar_year_row.h"

namespace {

constexpr const char* row2023 = "20230122080110110101";
// A row whose months end a day before the next row's new year, as the 2055
// row once did.
constexpr const char* shortRow = "20550128011014001010";

TEST(LunarYearRow, NewYearDateIsTheDateOfTheFirstEightDigits)
{
    EXPECT_EQ(decodeLunarYearRow(row2023).newYear, makeDateTime(2023, 1, 22));
    EXPECT_EQ(decodeLunarYearRow("18810130010101811010").newYear, -6908);
    EXPECT_EQ(decodeLunarYearRow("20600202100100101110").newYear, makeDateTime(2060, 2, 2));
}

TEST(LunarYearRow, MalformedDatesStillGiveADate)
{
    EXPECT_EQ(decodeLunarYearRow("2023").newYear, makeDateTime(2023, 1, 1));
    EXPECT_EQ(decodeLunarYearRow("").newYear, makeDateTime(100, 1, 1));
    EXPECT_EQ(decodeLunarYearRow("2023xx22").newYear, makeDateTime(2023, 1, 22));
}

TEST(LunarYearRow, MonthsOfAYearWithALeapMonth)
{
    const std::vector<LunarRowMonth> months{
        {1, false, 29}, {2, false, 30}, {2, true, 29}, {3, false, 29},  {4, false, 30},
        {5, false, 30}, {6, false, 29}, {7, false, 30}, {8, false, 30}, {9, false, 29},
        {10, false, 30}, {11, false, 29}, {12, false, 30},
    };
    EXPECT_EQ(decodeLunarYearRow(row2023).months, months);
}

// Each of the four leap codes, in the row that holds it: the length of the
// regular month and of the leap month that follows it.
TEST(LunarYearRow, LeapCodesGiveBothLengths)
{
    struct Case {
        const char* row;
        std::int32_t month;
        std::int32_t regularLength;
        std::int32_t leapLength;
    };
    const Case cases[] = {
        {"18840128100141011011", 5, 29, 29}, // code 4
        {"20170128010105010111", 6, 29, 30}, // code 5
        {"20330131010010811101", 7, 30, 29}, // code 8
        {"19330126011090101001", 5, 30, 30}, // code 9
    };
    for (const Case& c : cases) {
        const std::vector<LunarRowMonth> months = decodeLunarYearRow(c.row).months;
        ASSERT_EQ(months.size(), 13U) << c.row;
        const auto regular = static_cast<std::size_t>(c.month - 1);
        EXPECT_EQ(months[regular], (LunarRowMonth{c.month, false, c.regularLength})) << c.row;
        EXPECT_EQ(months[regular + 1], (LunarRowMonth{c.month, true, c.leapLength})) << c.row;
        EXPECT_EQ(months[regular + 2].number, c.month + 1) << c.row;
    }
}

TEST(LunarYearRow, MissingOrUnknownCodesLeaveTheirMonthOut)
{
    const std::vector<LunarRowMonth> firstTwo{{1, false, 29}, {2, false, 30}, {2, true, 29}};
    EXPECT_EQ(decodeLunarYearRow("2023012208").months, firstTwo);
    EXPECT_EQ(decodeLunarYearRow("2023012208x").months, firstTwo);
    const std::vector<LunarRowMonth> withoutThree{{1, false, 29}, {2, false, 30}, {4, false, 29}, {5, false, 30}};
    EXPECT_EQ(decodeLunarYearRow("2023012201701").months, withoutThree);
    EXPECT_TRUE(decodeLunarYearRow("20230122").months.empty());
    EXPECT_TRUE(decodeLunarYearRow("").months.empty());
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
        {shortRow, 382, {12, 29, false, 29}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findLunarMonthDay(decodeLunarYearRow(c.row), c.dayOfYear), c.found)
            << c.row << " day " << c.dayOfYear;
    }
}

TEST(LunarMonthWalk, ADayBeyondTheRowsMonthsContinuesItsLastMonth)
{
    EXPECT_EQ(findLunarMonthDay(decodeLunarYearRow(shortRow), 383), (LunarMonthDay{12, 30, false, 29}));
    // A row whose twelfth month is followed by a leap month continues that one.
    EXPECT_EQ(findLunarMonthDay(decodeLunarYearRow("20000101000000000004"), 12 * 29 + 29 + 1),
              (LunarMonthDay{12, 30, true, 29}));
}

TEST(LunarMonthWalk, ARowWithoutMonthsGivesMonthZero)
{
    EXPECT_EQ(findLunarMonthDay(decodeLunarYearRow("20230122"), 40), (LunarMonthDay{0, 40, false, 0}));
}

TEST(LunarYearRow, EncodingGivesBackTheRowOfEveryCode)
{
    for (const char* row : {row2023, shortRow, "19330126011090101001", "20170128010105010111",
                            "18840128100141011011", "20240210010010110110", "20000101000000000004"}) {
        EXPECT_EQ(encodeLunarYearRow(decodeLunarYearRow(row)), row);
    }
}

// Months the row format cannot hold give no row rather than a wrong one.
TEST(LunarYearRow, MonthsWithoutARowGiveTheEmptyText)
{
    const LunarYearRow twelve = decodeLunarYearRow("20240210010010110110");
    const auto changed = [&](auto change) {
        LunarYearRow row = twelve;
        change(row.months);
        return encodeLunarYearRow(row);
    };
    using Months = std::vector<LunarRowMonth>;
    EXPECT_EQ(changed([](Months& m) { m.pop_back(); }), "");                              // eleven months
    EXPECT_EQ(changed([](Months& m) { m[3].length = 31; }), "");                          // no such length
    EXPECT_EQ(changed([](Months& m) { std::swap(m[3], m[4]); }), "");                     // out of order
    EXPECT_EQ(changed([](Months& m) { m.insert(m.begin(), {1, true, 29}); }), "");        // leap before its month
    EXPECT_EQ(changed([](Months& m) { m.push_back({13, false, 29}); }), "");              // a thirteenth number
    EXPECT_EQ(changed([](Months& m) {                                                     // two leap months
        m.insert(m.begin() + 3, {3, true, 29});
        m.insert(m.begin() + 7, {6, true, 29});
    }), "");
}

} // namespace
