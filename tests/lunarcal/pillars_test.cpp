#include "lunarcal/pillars.h"

#include <gtest/gtest.h>

#include <array>

#include "lunarcal/civil_day.h"
#include "lunarcal/moment_days.h"

namespace lunarcal {
namespace {

LocalJulianDay at(CivilDate date, int hour, int minute = 0, int second = 0)
{
    return startOfCivilDay(civilDayOf(date)) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

// Term moments of 2024 to the minute; the tests only need them to be in the
// right order and to know where each one falls.
SolarTermsOfYear termsOf2024()
{
    return SolarTermsOfYear{
        2024,
        {at({2024, 2, 4}, 16, 27), at({2024, 2, 19}, 12, 13), at({2024, 3, 5}, 10, 23), at({2024, 3, 20}, 11, 6),
         at({2024, 4, 4}, 15, 2), at({2024, 4, 19}, 21, 59), at({2024, 5, 5}, 8, 10), at({2024, 5, 20}, 20, 59),
         at({2024, 6, 5}, 12, 10), at({2024, 6, 21}, 4, 51), at({2024, 7, 6}, 22, 20), at({2024, 7, 22}, 15, 44),
         at({2024, 8, 7}, 8, 9), at({2024, 8, 22}, 22, 55), at({2024, 9, 7}, 11, 11), at({2024, 9, 22}, 20, 44),
         at({2024, 10, 8}, 3, 0), at({2024, 10, 23}, 6, 15), at({2024, 11, 7}, 6, 20), at({2024, 11, 22}, 3, 56),
         at({2024, 12, 6}, 23, 17), at({2024, 12, 21}, 17, 21), at({2024, 1, 6}, 4, 49), at({2024, 1, 20}, 22, 7)}};
}

Pillars pillarsIn2024(LocalJulianDay moment)
{
    return pillarsAt(moment, termsOf2024(), at({2025, 1, 5}, 10, 33));
}

struct PillarCase {
    const char* what;
    LocalJulianDay moment;
    const char* year;
    const char* month;
    const char* day;
    const char* hour;
};

void PrintTo(const PillarCase& c, std::ostream* out)
{
    *out << c.what;
}

class PillarsOf2024 : public testing::TestWithParam<PillarCase> {};

TEST_P(PillarsOf2024, Names)
{
    const PillarCase c = GetParam();
    const Pillars pillars = pillarsIn2024(c.moment);
    EXPECT_EQ(sexagenaryName(pillars.year), c.year) << c.what;
    EXPECT_EQ(sexagenaryName(pillars.month), c.month) << c.what;
    EXPECT_EQ(sexagenaryName(pillars.day), c.day) << c.what;
    EXPECT_EQ(sexagenaryName(pillars.hour), c.hour) << c.what;
}

constexpr double oneSecond = 1.0 / 86400.0;

INSTANTIATE_TEST_SUITE_P(
    Boundaries, PillarsOf2024,
    testing::Values(
        PillarCase{"New Year's Day is still the 大雪 month of 癸卯", at({2024, 1, 1}, 0), "癸卯", "甲子", "甲子", "甲子"},
        PillarCase{"a second before 小寒", at({2024, 1, 6}, 4, 49) - oneSecond, "癸卯", "甲子", "己巳", "丙寅"},
        PillarCase{"at 小寒", at({2024, 1, 6}, 4, 49), "癸卯", "乙丑", "己巳", "丙寅"},
        PillarCase{"a second before 立春", at({2024, 2, 4}, 16, 27) - oneSecond, "癸卯", "乙丑", "戊戌", "庚申"},
        PillarCase{"at 立春 year and month change together", at({2024, 2, 4}, 16, 27), "甲辰", "丙寅", "戊戌",
                   "庚申"},
        PillarCase{"惊蛰 opens the 卯 month", at({2024, 3, 5}, 10, 23), "甲辰", "丁卯", "戊辰", "丁巳"},
        PillarCase{"a principal term changes nothing", at({2024, 3, 20}, 11, 7), "甲辰", "丁卯", "癸未", "戊午"},
        PillarCase{"22:59:59 of a 节 day after the term", at({2024, 10, 8}, 22, 59, 59), "甲辰", "甲戌", "乙巳", "丁亥"},
        PillarCase{"before 大雪 at 23:16", at({2024, 12, 6}, 23, 16), "甲辰", "乙亥", "甲辰", "丙子"},
        PillarCase{"after 大雪", at({2024, 12, 6}, 23, 18), "甲辰", "丙子", "甲辰", "丙子"},
        PillarCase{"00:00 is the 子 hour of its own day", at({2024, 12, 7}, 0), "甲辰", "丙子", "乙巳", "丙子"},
        PillarCase{"the last day of the year", at({2024, 12, 31}, 12), "甲辰", "丙子", "己巳", "庚午"}));

TEST(Pillars, TwentyThreeHundredTakesTheNextDaysStemButKeepsTheDay)
{
    const Pillars before = pillarsIn2024(at({2024, 6, 1}, 22, 59, 59));
    const Pillars late = pillarsIn2024(at({2024, 6, 1}, 23, 0, 0));
    const Pillars next = pillarsIn2024(at({2024, 6, 2}, 0, 0, 0));

    EXPECT_EQ(sexagenaryName(before.day), "丙申");
    EXPECT_EQ(sexagenaryName(before.hour), "己亥");
    EXPECT_EQ(sexagenaryName(late.day), "丙申");
    EXPECT_EQ(sexagenaryName(late.hour), "庚子");
    EXPECT_EQ(sexagenaryName(next.day), "丁酉");
    EXPECT_EQ(sexagenaryName(next.hour), "庚子");
}

TEST(Pillars, ANextMinorColdStillInDecemberOpensTheChouMonthOfTheSameYear)
{
    const LocalJulianDay earlyMinorCold = at({2024, 12, 31}, 10, 0);
    const Pillars before = pillarsAt(at({2024, 12, 31}, 9, 59), termsOf2024(), earlyMinorCold);
    const Pillars after = pillarsAt(at({2024, 12, 31}, 10, 0), termsOf2024(), earlyMinorCold);
    EXPECT_EQ(sexagenaryName(before.month), "丙子");
    EXPECT_EQ(sexagenaryName(after.month), "丁丑");
    EXPECT_EQ(sexagenaryName(after.year), "甲辰");
}

TEST(Pillars, TwentyThreeHundredGivenAsADayFractionIsNotReadAsTwentyTwo)
{
    // 23/24 of a day does not round-trip exactly through a Julian day.
    const LocalJulianDay moment = civilDayOf({2024, 6, 1}) - 0.5 + 23.0 / 24.0;
    EXPECT_EQ(sexagenaryName(pillarsIn2024(moment).hour), "庚子");
}

}  // namespace
}  // namespace lunarcal
