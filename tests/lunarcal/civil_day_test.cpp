/*
 * Checks that civilDayOf and civilDateOf convert between proleptic Gregorian dates and day numbers
 * in both directions. A table of known dates pins the numbering: 2000-01-01 is day 2451545, as in
 * the Julian Day Number. A walk over every day from 1899 into 2001 then requires each number to
 * name the day after the one before.
 */
#include "lunarcal/civil_day.h"

#include <gtest/gtest.h>

namespace lunarcal {
namespace {

struct KnownDay {
    CivilDate date;
    CivilDay day;
};

// Lets gtest print a failing parameter as its date rather than as raw bytes.
void PrintTo(const KnownDay& known, std::ostream* out)
{
    *out << known.date.year << "-" << known.date.month << "-" << known.date.day;
}

class CivilDayKnownDates : public testing::TestWithParam<KnownDay> {};

TEST_P(CivilDayKnownDates, ConvertsBothWays)
{
    const KnownDay known = GetParam();
    EXPECT_EQ(civilDayOf(known.date), known.day);
    EXPECT_EQ(civilDateOf(known.day), known.date);
}

INSTANTIATE_TEST_SUITE_P(JulianDayNumbers, CivilDayKnownDates,
                         testing::Values(KnownDay{{2000, 1, 1}, 2451545}, KnownDay{{1899, 12, 30}, 2415019},
                                         KnownDay{{1970, 1, 1}, 2440588}, KnownDay{{1582, 10, 15}, 2299161},
                                         KnownDay{{1900, 3, 1}, 2415080}, KnownDay{{1, 1, 1}, 1721426},
                                         KnownDay{{9999, 12, 31}, 5373484}));

TEST(CivilDay, ConsecutiveDaysAcrossLeapAndCenturyYearsAreConsecutiveNumbers)
{
    CivilDate previous = civilDateOf(civilDayOf({1899, 1, 1}));
    for (CivilDay day = civilDayOf({1899, 1, 2}); day <= civilDayOf({2001, 3, 1}); ++day) {
        const CivilDate date = civilDateOf(day);
        // A day must either follow the previous day in the same month or be the first of a month.
        // This accepts any first of a month, so month order and month lengths are left to the
        // round trip and the two gaps checked after the loop.
        const bool nextDayOfMonth = date.year == previous.year && date.month == previous.month &&
                                    date.day == previous.day + 1;
        const bool firstOfMonth = date.day == 1;
        ASSERT_TRUE(nextDayOfMonth || firstOfMonth) << date.year << "-" << date.month << "-" << date.day;
        ASSERT_EQ(civilDayOf(date), day);
        previous = date;
    }
    // 1900 is a century year not divisible by 400, so it has no 29 February and the gap is 1 day.
    // 2000 is divisible by 400, so the gap is 2.
    EXPECT_EQ(civilDayOf({1900, 3, 1}) - civilDayOf({1900, 2, 28}), 1);
    EXPECT_EQ(civilDayOf({2000, 3, 1}) - civilDayOf({2000, 2, 28}), 2);
}

}  // namespace
}  // namespace lunarcal
