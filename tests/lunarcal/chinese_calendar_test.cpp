#include "lunarcal/chinese_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "lunarcal/moment_days.h"

namespace lunarcal {
namespace {

// One calendar for the whole file: its cache is what several tests look at.
ChineseCalendar& calendar()
{
    static ChineseCalendar instance;
    return instance;
}

struct DayFact {
    CivilDate date;
    std::int32_t lunarYear;
    std::int32_t month;
    bool isLeap;
    std::int32_t day;
    std::int32_t monthLength;
};

void PrintTo(const DayFact& fact, std::ostream* out)
{
    *out << fact.date.year << "-" << fact.date.month << "-" << fact.date.day;
}

class ChineseDateFacts : public testing::TestWithParam<DayFact> {};

TEST_P(ChineseDateFacts, DateOfDay)
{
    const DayFact fact = GetParam();
    const auto date = calendar().dateOfDay(civilDayOf(fact.date));
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->month.lunarYear, fact.lunarYear);
    EXPECT_EQ(date->month.number, fact.month);
    EXPECT_EQ(date->month.isLeap, fact.isLeap);
    EXPECT_EQ(date->day, fact.day);
    EXPECT_EQ(date->month.length, fact.monthLength);
}

INSTANTIATE_TEST_SUITE_P(
    Known, ChineseDateFacts,
    testing::Values(DayFact{{2024, 2, 10}, 2024, 1, false, 1, 29}, DayFact{{2024, 2, 9}, 2023, 12, false, 30, 30},
                    DayFact{{2023, 3, 22}, 2023, 2, true, 1, 29}, DayFact{{2024, 12, 1}, 2024, 11, false, 1, 30},
                    DayFact{{2024, 12, 20}, 2024, 11, false, 20, 30}, DayFact{{2025, 7, 25}, 2025, 6, true, 1, 29},
                    DayFact{{2006, 8, 30}, 2006, 7, true, 7, 29}, DayFact{{2000, 1, 1}, 1999, 11, false, 25, 30},
                    DayFact{{2009, 6, 27}, 2009, 5, true, 5, 29}, DayFact{{1881, 1, 30}, 1881, 1, false, 1, 29},
                    DayFact{{2060, 12, 31}, 2060, 12, false, 9, 29},
                    // The leap month after month 11 that the almanac table places after month 7.
                    DayFact{{2033, 12, 22}, 2033, 11, true, 1, 29}, DayFact{{2033, 8, 25}, 2033, 8, false, 1, 29}));

struct ExceptionMonth {
    CivilDate first;
    std::int32_t lunarYear;
    std::int32_t number;
};

void PrintTo(const ExceptionMonth& fact, std::ostream* out)
{
    *out << fact.first.year << "-" << fact.first.month << "-" << fact.first.day;
}

class AlmanacExceptionMonths : public testing::TestWithParam<ExceptionMonth> {};

TEST_P(AlmanacExceptionMonths, BeginOnTheAlmanacsDay)
{
    const ExceptionMonth fact = GetParam();
    const auto month = calendar().month(fact.lunarYear, fact.number, false);
    ASSERT_TRUE(month.has_value());
    EXPECT_EQ(civilDateOf(month->firstDay), fact.first);
    EXPECT_EQ(month->length, 30);
    const auto dayBefore = calendar().dateOfDay(month->firstDay - 1);
    ASSERT_TRUE(dayBefore.has_value());
    EXPECT_NE(dayBefore->month.number, fact.number);
}

INSTANTIATE_TEST_SUITE_P(Before1929, AlmanacExceptionMonths,
                         testing::Values(ExceptionMonth{{1896, 2, 13}, 1896, 1}, ExceptionMonth{{1914, 11, 17}, 1914, 10},
                                         ExceptionMonth{{1916, 2, 3}, 1916, 1},
                                         ExceptionMonth{{1920, 11, 10}, 1920, 10}));

TEST(ChineseCalendar, LunarYearsHoldTwelveOrThirteenMonthsInOrder)
{
    for (std::int32_t lunarYear = 2020; lunarYear <= 2035; ++lunarYear) {
        const std::vector<ChineseMonth> months = calendar().monthsOfLunarYear(lunarYear);
        const bool hasLeap = std::any_of(months.begin(), months.end(), [](const auto& m) { return m.isLeap; });
        EXPECT_EQ(months.size(), hasLeap ? 13u : 12u) << lunarYear;
        ASSERT_FALSE(months.empty());
        EXPECT_EQ(months.front().number, 1);
        EXPECT_EQ(months.back().number, 12);
        for (std::size_t i = 1; i < months.size(); ++i) {
            EXPECT_EQ(months[i].firstDay, months[i - 1].firstDay + months[i - 1].length) << lunarYear;
        }
        const auto nextNewYear = calendar().month(lunarYear + 1, 1, false);
        ASSERT_TRUE(nextNewYear.has_value());
        EXPECT_EQ(months.back().firstDay + months.back().length, nextNewYear->firstDay);
    }
}

TEST(ChineseCalendar, MonthAsksForTheExactLeapFlag)
{
    EXPECT_TRUE(calendar().month(2023, 2, true).has_value());
    EXPECT_FALSE(calendar().month(2023, 3, true).has_value());
    EXPECT_FALSE(calendar().month(2024, 0, false).has_value());
    EXPECT_FALSE(calendar().month(2024, 13, false).has_value());
}

TEST(ChineseCalendar, SolarTermOnDay)
{
    EXPECT_EQ(calendar().solarTermOnDay(civilDayOf({2024, 2, 4})), std::optional<std::int32_t>{1});
    EXPECT_EQ(calendar().solarTermOnDay(civilDayOf({2024, 12, 21})), std::optional<std::int32_t>{22});
    EXPECT_EQ(calendar().solarTermOnDay(civilDayOf({2024, 1, 6})), std::optional<std::int32_t>{23});
    EXPECT_FALSE(calendar().solarTermOnDay(civilDayOf({2024, 2, 5})).has_value());
}

// Far in the future the 小寒 of a year comes in the December before it.
TEST(ChineseCalendar, AMinorColdInDecemberOpensItsMonthAndNamesItsDay)
{
    const LocalJulianDay minorCold = calendar().year(9999)->terms.moment(23);
    const CivilDay day = civilDayOfMoment(minorCold);
    ASSERT_EQ(civilDateOf(day).year, 9998);
    EXPECT_EQ(calendar().solarTermOnDay(day), std::optional<std::int32_t>{23});
    const double oneSecond = 1.0 / 86400.0;
    EXPECT_EQ(sexagenaryName(calendar().pillarsAt(minorCold - oneSecond)->month), "甲子");
    EXPECT_EQ(sexagenaryName(calendar().pillarsAt(minorCold + oneSecond)->month), "乙丑");
    EXPECT_EQ(sexagenaryName(calendar().pillarsAt(minorCold + oneSecond)->year), "戊戌");
}

TEST(ChineseCalendar, PillarsOfTheFirstDayOf2000)
{
    const auto pillars = calendar().pillarsAt(startOfCivilDay(civilDayOf({2000, 1, 1})));
    ASSERT_TRUE(pillars.has_value());
    EXPECT_EQ(sexagenaryName(pillars->year), "己卯");
    EXPECT_EQ(sexagenaryName(pillars->month), "丙子");
    EXPECT_EQ(sexagenaryName(pillars->day), "戊午");
    EXPECT_EQ(sexagenaryName(pillars->hour), "壬子");
}

TEST(ChineseCalendar, JiaZiYearBeginsAtTheMomentOfLichun1984)
{
    const LocalJulianDay lichun = calendar().year(1984)->terms.moment(1);
    EXPECT_EQ(civilDateOf(civilDayOfMoment(lichun)), (CivilDate{1984, 2, 4}));
    const double oneSecond = 1.0 / 86400.0;
    EXPECT_EQ(sexagenaryName(calendar().pillarsAt(lichun - oneSecond)->year), "癸亥");
    EXPECT_EQ(sexagenaryName(calendar().pillarsAt(lichun + oneSecond)->year), "甲子");
    EXPECT_EQ(sexagenaryName(calendar().pillarsAt(lichun + oneSecond)->month), "丙寅");
}

TEST(ChineseCalendar, AYearIsComputedOnceAndKept)
{
    const CalendarYear* first = calendar().year(1990);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(calendar().year(1990), first);
    calendar().dateOfDay(civilDayOf({1990, 6, 1}));
    EXPECT_EQ(calendar().year(1990), first);
}

// Terms asked for alone are those of the whole year, and the months found
// later from them are the months of a year computed at once; asking for the
// terms again gives the ones kept.
TEST(ChineseCalendar, AYearsTermsAloneAreTheTermsOfTheWholeYear)
{
    for (const std::int32_t gregorianYear : {ChineseCalendar::firstYear, 1906, 2033, ChineseCalendar::lastYear}) {
        ChineseCalendar termsFirst;
        ChineseCalendar wholeYearFirst;
        const SolarTermsOfYear* terms = termsFirst.terms(gregorianYear);
        const CalendarYear* whole = wholeYearFirst.year(gregorianYear);
        ASSERT_NE(terms, nullptr);
        ASSERT_NE(whole, nullptr);
        for (std::int32_t n = 1; n <= solarTermCount; ++n) {
            EXPECT_EQ(terms->moment(n), whole->terms.moment(n)) << gregorianYear << " term " << n;
        }
        EXPECT_EQ(termsFirst.terms(gregorianYear), terms);
        const std::span<const ChineseMonth> months = termsFirst.year(gregorianYear)->months.months();
        EXPECT_TRUE(std::ranges::equal(months, whole->months.months())) << gregorianYear;
        EXPECT_FALSE(months.empty()) << gregorianYear;
    }
    EXPECT_EQ(calendar().terms(ChineseCalendar::firstYear - 1), nullptr);
    EXPECT_EQ(calendar().terms(ChineseCalendar::lastYear + 1), nullptr);
}

TEST(ChineseCalendar, CoversTheYearsAroundHundredToNineThousandNineHundredNinetyNine)
{
    EXPECT_EQ(calendar().year(ChineseCalendar::firstYear - 1), nullptr);
    EXPECT_EQ(calendar().year(ChineseCalendar::lastYear + 1), nullptr);
    EXPECT_TRUE(calendar().dateOfDay(civilDayOf({100, 1, 1})).has_value());
    EXPECT_TRUE(calendar().dateOfDay(civilDayOf({9999, 12, 31})).has_value());
    EXPECT_FALSE(calendar().dateOfDay(civilDayOf({10001, 1, 1})).has_value());
    EXPECT_TRUE(calendar().monthsOfLunarYear(ChineseCalendar::lastYear).empty());
    EXPECT_FALSE(calendar().pillarsAt(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(calendar().pillarsAt(std::numeric_limits<double>::infinity()).has_value());
}

}  // namespace
}  // namespace lunarcal
