#include "engine/lunar_service.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/date_time_parts.h"

namespace {

constexpr DateTime firstDay = -657434.0;  // 0100-01-01
constexpr DateTime lastDay = 2958465.0;   // 9999-12-31
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

struct SolarLunarFact {
    DateTimeParts solar;
    LunarDate lunar;
};

void PrintTo(const SolarLunarFact& fact, std::ostream* out)
{
    *out << fact.solar.year << "-" << fact.solar.month << "-" << fact.solar.day;
}

class SolarLunarFacts : public testing::TestWithParam<SolarLunarFact> {};

TEST_P(SolarLunarFacts, ConvertBothWays)
{
    const SolarLunarFact fact = GetParam();
    const DateTime midnight = makeDateTime(fact.solar.year, fact.solar.month, fact.solar.day);
    const DateTime evening = midnight < 0 ? midnight - 0.75 : midnight + 0.75;
    EXPECT_EQ(solarToLunar(evening), fact.lunar);
    EXPECT_EQ(lunarToSolar(fact.lunar.year, fact.lunar.month, fact.lunar.day, fact.lunar.isLeap), midnight);
}

INSTANTIATE_TEST_SUITE_P(Known, SolarLunarFacts,
                         testing::Values(SolarLunarFact{{2024, 2, 10}, {2024, 1, 1, false}},
                                         SolarLunarFact{{2024, 2, 9}, {2023, 12, 30, false}},
                                         SolarLunarFact{{2023, 3, 22}, {2023, 2, 1, true}},
                                         SolarLunarFact{{2023, 4, 20}, {2023, 3, 1, false}},
                                         SolarLunarFact{{2000, 1, 1}, {1999, 11, 25, false}},
                                         SolarLunarFact{{2006, 8, 30}, {2006, 7, 7, true}},
                                         SolarLunarFact{{2033, 12, 22}, {2033, 11, 1, true}},
                                         SolarLunarFact{{1899, 12, 29}, {1899, 11, 27, false}},
                                         SolarLunarFact{{1881, 1, 30}, {1881, 1, 1, false}}));

TEST(SolarToLunar, ReadsTheDayOfANegativeDateTimeLikeItsMidnight)
{
    const std::optional<LunarDate> atSix = solarToLunar(-1.25); // 1899-12-29 06:00
    const std::optional<LunarDate> atMidnight = solarToLunar(-1.0);
    ASSERT_TRUE(atSix.has_value());
    ASSERT_TRUE(atMidnight.has_value());
    EXPECT_EQ(*atSix, *atMidnight);
}

TEST(SolarToLunar, CoversTheWholeDateRange)
{
    const std::optional<LunarDate> first = solarToLunar(firstDay);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->year, 99);
    const std::optional<LunarDate> last = solarToLunar(lastDay + 0.999);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->year, 9999);
}

TEST(SolarToLunar, GivesNoDateOutsideTheRange)
{
    for (const DateTime moment : {firstDay - 1.0, lastDay + 1.0, notANumber,
                                  std::numeric_limits<double>::infinity(), -1e300}) {
        EXPECT_EQ(solarToLunar(moment), std::nullopt) << moment;
    }
}

struct MissingLunarDate {
    const char* what;
    LunarDate asked;
    LunarDate resolved;
};

void PrintTo(const MissingLunarDate& c, std::ostream* out)
{
    *out << c.what;
}

class MissingLunarDates : public testing::TestWithParam<MissingLunarDate> {};

TEST_P(MissingLunarDates, ResolveToTheNearestRealDate)
{
    const MissingLunarDate c = GetParam();
    const DateTime expected = lunarToSolar(c.resolved.year, c.resolved.month, c.resolved.day, c.resolved.isLeap);
    EXPECT_EQ(lunarToSolar(c.asked.year, c.asked.month, c.asked.day, c.asked.isLeap), expected) << c.what;
    EXPECT_EQ(lunarMonthLength(c.asked.year, c.asked.month, c.asked.isLeap),
              lunarMonthLength(c.resolved.year, c.resolved.month, c.resolved.isLeap))
        << c.what;
    EXPECT_EQ(solarTermName(c.asked.year, c.asked.month, c.asked.day, c.asked.isLeap), "") << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Resolution, MissingLunarDates,
    testing::Values(MissingLunarDate{"leap flag without a leap month", {2024, 3, 15, true}, {2024, 3, 15, false}},
                    MissingLunarDate{"day 30 of a 29-day month", {2024, 1, 30, false}, {2024, 1, 29, false}},
                    MissingLunarDate{"day 30 of a 29-day leap month", {2023, 2, 30, true}, {2023, 2, 29, true}},
                    MissingLunarDate{"day 0", {2024, 1, 0, false}, {2024, 1, 1, false}},
                    MissingLunarDate{"month 0", {2024, 0, 5, false}, {2024, 1, 5, false}},
                    MissingLunarDate{"month 13", {2024, 13, 5, false}, {2024, 12, 5, false}}));

TEST(LunarToSolar, StaysWithinTheDateRange)
{
    EXPECT_EQ(lunarToSolar(-5, 1, 1, false), firstDay);
    EXPECT_EQ(lunarToSolar(99, 1, 1, false), firstDay);
    EXPECT_EQ(lunarToSolar(9999, 12, 29, false), lastDay);
    EXPECT_LE(lunarToSolar(1'000'000, 12, 30, true), lastDay);
}

TEST(LunarMonthLength, KnownMonths)
{
    EXPECT_EQ(lunarMonthLength(2024, 1, false), 29);
    EXPECT_EQ(lunarMonthLength(2024, 11, false), 30);
    EXPECT_EQ(lunarMonthLength(2023, 2, true), 29);
    EXPECT_EQ(lunarMonthLength(2023, 12, false), 30);
}

struct TermDay {
    LunarDate lunar;
    const char* name;
};

void PrintTo(const TermDay& c, std::ostream* out)
{
    *out << c.lunar.year << "/" << c.lunar.month << (c.lunar.isLeap ? "L/" : "/") << c.lunar.day;
}

class SolarTermNames : public testing::TestWithParam<TermDay> {};

TEST_P(SolarTermNames, NameTheTermOfTheDay)
{
    const TermDay c = GetParam();
    EXPECT_EQ(solarTermName(c.lunar.year, c.lunar.month, c.lunar.day, c.lunar.isLeap), c.name);
}

INSTANTIATE_TEST_SUITE_P(Known, SolarTermNames,
                         testing::Values(TermDay{{2023, 12, 25, false}, "立春"},  // 2024-02-04
                                         TermDay{{2023, 12, 24, false}, ""},
                                         TermDay{{2024, 11, 21, false}, "冬至"},  // 2024-12-21
                                         TermDay{{2023, 11, 25, false}, "小寒"},  // 2024-01-06
                                         TermDay{{2023, 2, 1, true}, ""},         // 2023-03-22
                                         TermDay{{2023, 2, 30, false}, "春分"}));  // 2023-03-21

TEST(SolarTermMoment, FallsInTheMonthItsNumberSays)
{
    for (std::int32_t n = 1; n <= 24; ++n) {
        const DateTimeParts parts = partsOf(solarTermMoment(2024, n));
        EXPECT_EQ(parts.year, 2024) << n;
        EXPECT_EQ(parts.month, n >= 23 ? 1 : (n + 3) / 2) << n;
    }
    EXPECT_NEAR(solarTermMoment(2025, 1), makeDateTime(2025, 2, 3, 22, 10, 28), 60.0 / 86400.0);
}

TEST(SolarTermMoment, BeforeEighteenNinetyNineTheFractionStillCountsTheTimeOfDay)
{
    // 1885-02-03 22:40:31 is the independently computed moment of that 立春.
    EXPECT_NEAR(toLinearDays(solarTermMoment(1885, 1)), toLinearDays(makeDateTime(1885, 2, 3, 22, 40, 31)),
                60.0 / 86400.0);
    EXPECT_EQ(partsOf(solarTermMoment(1885, 1)).hour, 22);
}

TEST(SolarTermMoment, LimitsTheYearAndTheTermNumber)
{
    EXPECT_EQ(solarTermMoment(2024, 0), solarTermMoment(2024, 1));
    EXPECT_EQ(solarTermMoment(2024, 25), solarTermMoment(2024, 24));
    EXPECT_EQ(solarTermMoment(99, 5), solarTermMoment(100, 5));
    EXPECT_EQ(solarTermMoment(10000, 22), solarTermMoment(9999, 22));
    EXPECT_GE(solarTermMoment(100, 23), firstDay);
}

struct PillarFact {
    DateTimeParts moment;
    StemBranchNames names;
    const char* animal;
};

void PrintTo(const PillarFact& fact, std::ostream* out)
{
    const DateTimeParts& p = fact.moment;
    *out << p.year << "-" << p.month << "-" << p.day << " " << p.hour << ":" << p.minute;
}

class StemBranchFacts : public testing::TestWithParam<PillarFact> {};

TEST_P(StemBranchFacts, NamesAndAnimal)
{
    const PillarFact fact = GetParam();
    const DateTimeParts& p = fact.moment;
    const DateTime moment = makeDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second);
    const StemBranchNames names = stemBranchNames(moment);
    EXPECT_EQ(names.year, fact.names.year);
    EXPECT_EQ(names.month, fact.names.month);
    EXPECT_EQ(names.day, fact.names.day);
    EXPECT_EQ(names.hour, fact.names.hour);
    EXPECT_EQ(zodiacAnimal(moment), fact.animal);
}

INSTANTIATE_TEST_SUITE_P(
    Known, StemBranchFacts,
    testing::Values(PillarFact{{2000, 1, 1, 0, 0, 0}, {"己卯", "丙子", "戊午", "壬子"}, "兔"},
                    PillarFact{{2000, 1, 1, 23, 0, 0}, {"己卯", "丙子", "戊午", "甲子"}, "兔"},
                    PillarFact{{1984, 2, 4, 12, 0, 0}, {"癸亥", "乙丑", "戊辰", "戊午"}, "猪"},
                    PillarFact{{1984, 2, 5, 0, 0, 0}, {"甲子", "丙寅", "己巳", "甲子"}, "鼠"},
                    PillarFact{{2024, 2, 10, 10, 30, 0}, {"甲辰", "丙寅", "甲辰", "己巳"}, "龙"},
                    PillarFact{{1899, 12, 29, 6, 0, 0}, {"己亥", "丙子", "辛未", "辛卯"}, "猪"}));

TEST(StemBranchNames, EmptyOutsideTheDateRange)
{
    for (const DateTime moment : {firstDay - 1.0, lastDay + 1.0, notANumber}) {
        const StemBranchNames names = stemBranchNames(moment);
        EXPECT_TRUE(names.year.empty() && names.month.empty() && names.day.empty() && names.hour.empty());
        EXPECT_EQ(zodiacAnimal(moment), "");
    }
    EXPECT_EQ(stemBranchNames(firstDay).year.size(), 6u);
    EXPECT_EQ(stemBranchNames(lastDay + 0.99).hour.size(), 6u);
}

// The day-officer rule asks at 22:59:59 of the day of each month-opening term
// and needs the new month's pillar whenever the term came before that time.
TEST(StemBranchNames, MonthPillarOfTheOfficerRuleOverEveryMonthOf1901To2048)
{
    const char* const branches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    for (std::int32_t year = 1901; year <= 2048; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            const std::int32_t term = month == 1 ? 23 : 2 * month - 3;
            const DateTime termMoment = solarTermMoment(year, term);
            const DateTimeParts termParts = partsOf(termMoment);
            const DateTime asked = makeDateTime(year, month, termParts.day, 22, 59, 59);
            const bool termCameFirst = termMoment <= asked;
            // The month opened in Gregorian month m has branch m mod 12: 丑 for
            // January, 寅 for February .. 子 for December.
            const int newBranch = month % 12;
            const int expectedBranch = termCameFirst ? newBranch : (newBranch + 11) % 12;
            EXPECT_EQ(stemBranchNames(asked).month.substr(3), branches[expectedBranch])
                << year << "-" << month << "-" << termParts.day;
        }
    }
}

}  // namespace
