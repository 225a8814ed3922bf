/*
 * Tests holdsPrincipalTerm, leapMonthPosition and numberMonths on made-up spans of month start
 * days and principal-term days. madeUpSpan builds one start more than there are months, the last
 * start closing the final month, and puts a term 14 days into each month that is not listed as
 * termless. numberMonths labels the months from month 11 of the given lunar year. The tests expect
 * a leap month only in the 13-month spans, and expectMonths compares the labels position by
 * position.
 */
#include "lunarcal/month_numbering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lunarcal {
namespace {

// A made-up span: months of alternating 30 and 29 days from day 1000, and one
// principal term in each month except those listed in `termless`.
struct MadeUpSpan {
    std::vector<CivilDay> starts;
    std::vector<CivilDay> terms;
};

MadeUpSpan madeUpSpan(std::size_t months, std::vector<std::size_t> termless = {})
{
    MadeUpSpan span;
    // Starts alternate 30 and 29 days apart: 1000, 1030, 1059, 1089 and so on.
    CivilDay day = 1000;
    for (std::size_t m = 0; m <= months; ++m) {
        span.starts.push_back(day);
        day += m % 2 == 0 ? 30 : 29;
    }
    for (std::size_t m = 0; m < months; ++m) {
        if (std::find(termless.begin(), termless.end(), m) == termless.end()) {
            // Month 0's term falls on day 1014.
            span.terms.push_back(span.starts[m] + 14);
        }
    }
    return span;
}

struct Expected {
    std::int32_t lunarYear;
    std::int32_t number;
    bool isLeap;
};

void expectMonths(const MonthSpan& span, const std::vector<Expected>& expected)
{
    // Asserts first so that the indexing below stays within the span.
    ASSERT_EQ(span.months().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ChineseMonth& month = span.months()[i];
        EXPECT_EQ(month.lunarYear, expected[i].lunarYear) << "month at " << i;
        EXPECT_EQ(month.number, expected[i].number) << "month at " << i;
        EXPECT_EQ(month.isLeap, expected[i].isLeap) << "month at " << i;
    }
}

TEST(HoldsPrincipalTerm, CountsTheFirstDayButNotTheNextMonthsFirstDay)
{
    const std::vector<CivilDay> terms{100};
    // A month runs from its first day up to but not including the next month's first day. Day 100
    // lies in 100..130 and in 71..101, but not in 70..100, where it is the next month's first day,
    // nor in 101..130.
    EXPECT_TRUE(holdsPrincipalTerm(100, 130, terms));
    EXPECT_TRUE(holdsPrincipalTerm(71, 101, terms));
    EXPECT_FALSE(holdsPrincipalTerm(70, 100, terms));
    EXPECT_FALSE(holdsPrincipalTerm(101, 130, terms));
}

TEST(NumberMonths, OrdinarySpanRunsFromElevenToTenWithoutLeap)
{
    const MadeUpSpan input = madeUpSpan(12);
    const MonthSpan span = numberMonths(input.starts, input.terms, 2000);
    expectMonths(span, {{2000, 11, false}, {2000, 12, false}, {2001, 1, false}, {2001, 2, false},
                        {2001, 3, false}, {2001, 4, false}, {2001, 5, false}, {2001, 6, false},
                        {2001, 7, false}, {2001, 8, false}, {2001, 9, false}, {2001, 10, false}});
    EXPECT_FALSE(leapMonthPosition(input.starts, input.terms).has_value());
}

TEST(NumberMonths, LengthsAndFirstDaysComeFromTheStarts)
{
    const MadeUpSpan input = madeUpSpan(12);
    const MonthSpan span = numberMonths(input.starts, input.terms, 2000);
    for (std::size_t i = 0; i < span.months().size(); ++i) {
        EXPECT_EQ(span.months()[i].firstDay, input.starts[i]);
        EXPECT_EQ(span.months()[i].length, i % 2 == 0 ? 30 : 29);
    }
}

TEST(NumberMonths, OrdinarySpanIgnoresATermlessMonth)
{
    // A termless month in a 12-month span is not made leap.
    const MadeUpSpan input = madeUpSpan(12, {4});
    expectMonths(numberMonths(input.starts, input.terms, 2000),
                 {{2000, 11, false}, {2000, 12, false}, {2001, 1, false}, {2001, 2, false},
                  {2001, 3, false}, {2001, 4, false}, {2001, 5, false}, {2001, 6, false},
                  {2001, 7, false}, {2001, 8, false}, {2001, 9, false}, {2001, 10, false}});
}

TEST(NumberMonths, FirstTermlessMonthOfThirteenIsTheLeapOfTheMonthBefore)
{
    // Months 6 and 9 lack a term; only the first becomes leap. Month 5 is number 4, so month 6 is
    // leap 4 and month 9 keeps its ordinary number.
    const MadeUpSpan input = madeUpSpan(13, {6, 9});
    EXPECT_EQ(leapMonthPosition(input.starts, input.terms), std::optional<std::size_t>{6});
    expectMonths(numberMonths(input.starts, input.terms, 2000),
                 {{2000, 11, false}, {2000, 12, false}, {2001, 1, false}, {2001, 2, false},
                  {2001, 3, false}, {2001, 4, false}, {2001, 4, true}, {2001, 5, false},
                  {2001, 6, false}, {2001, 7, false}, {2001, 8, false}, {2001, 9, false},
                  {2001, 10, false}});
}

TEST(NumberMonths, LeapEleventhAndTwelfthMonthsStayInTheOldLunarYear)
{
    // A termless month right after month 11 becomes leap 11 and stays in 2033; the lunar year
    // changes only at month 1.
    const MadeUpSpan afterEleven = madeUpSpan(13, {1});
    expectMonths(numberMonths(afterEleven.starts, afterEleven.terms, 2033),
                 {{2033, 11, false}, {2033, 11, true}, {2033, 12, false}, {2034, 1, false},
                  {2034, 2, false}, {2034, 3, false}, {2034, 4, false}, {2034, 5, false},
                  {2034, 6, false}, {2034, 7, false}, {2034, 8, false}, {2034, 9, false},
                  {2034, 10, false}});

    const MadeUpSpan afterTwelve = madeUpSpan(13, {2});
    const MonthSpan span = numberMonths(afterTwelve.starts, afterTwelve.terms, 2033);
    ASSERT_EQ(span.months().size(), 13u);
    EXPECT_EQ(span.months()[2].lunarYear, 2033);
    EXPECT_EQ(span.months()[2].number, 12);
    EXPECT_TRUE(span.months()[2].isLeap);
    EXPECT_EQ(span.months()[3].lunarYear, 2034);
    EXPECT_EQ(span.months()[3].number, 1);
}

TEST(NumberMonths, TooFewOrTooManyStartsStayWithinTheSpan)
{
    const std::vector<CivilDay> single{1000};
    // A single start closes no month, so no months come out; no starts at all give the same.
    EXPECT_TRUE(numberMonths(single, {}, 2000).months().empty());
    EXPECT_TRUE(numberMonths({}, {}, 2000).months().empty());

    const MadeUpSpan tooLong = madeUpSpan(15);
    // Fifteen months (sixteen starts) are cut down to MonthSpan::capacity months.
    EXPECT_EQ(numberMonths(tooLong.starts, tooLong.terms, 2000).months().size(), MonthSpan::capacity);
}

}  // namespace
}  // namespace lunarcal
