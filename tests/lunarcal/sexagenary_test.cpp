#include "lunarcal/sexagenary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lunarcal/civil_day.h"

namespace lunarcal {
namespace {

TEST(SexagenaryName, WalksTheCycleAndWrapsAround)
{
    EXPECT_EQ(sexagenaryName(0), "甲子");
    EXPECT_EQ(sexagenaryName(1), "乙丑");
    EXPECT_EQ(sexagenaryName(10), "甲戌");
    EXPECT_EQ(sexagenaryName(59), "癸亥");
    EXPECT_EQ(sexagenaryName(60), "甲子");
    EXPECT_EQ(sexagenaryName(-1), "癸亥");

    std::set<std::string> names;
    for (CyclePosition p = 0; p < 60; ++p) {
        names.insert(sexagenaryName(p));
    }
    EXPECT_EQ(names.size(), 60u);
}

struct YearFact {
    std::int32_t year;
    const char* pillar;
    const char* animal;
};

void PrintTo(const YearFact& fact, std::ostream* out)
{
    *out << fact.year;
}

class YearPillarFacts : public testing::TestWithParam<YearFact> {};

TEST_P(YearPillarFacts, NameAndAnimal)
{
    const YearFact fact = GetParam();
    EXPECT_EQ(sexagenaryName(yearCyclePosition(fact.year)), fact.pillar);
    EXPECT_EQ(zodiacAnimalOf(yearCyclePosition(fact.year)), fact.animal);
}

INSTANTIATE_TEST_SUITE_P(Known, YearPillarFacts,
                         testing::Values(YearFact{1984, "甲子", "鼠"}, YearFact{2000, "庚辰", "龙"},
                                         YearFact{2023, "癸卯", "兔"}, YearFact{2024, "甲辰", "龙"},
                                         YearFact{1949, "己丑", "牛"}, YearFact{1911, "辛亥", "猪"},
                                         YearFact{100, "庚子", "鼠"}, YearFact{9999, "己亥", "猪"}));

TEST(MonthCyclePosition, FirstMonthStemFollowsTheYearStem)
{
    // 甲/己 years open with 丙寅, 乙/庚 with 戊寅, 丙/辛 with 庚寅, 丁/壬 with 壬寅, 戊/癸 with 甲寅.
    EXPECT_EQ(sexagenaryName(monthCyclePosition(1984, 0)), "丙寅");
    EXPECT_EQ(sexagenaryName(monthCyclePosition(1985, 0)), "戊寅");
    EXPECT_EQ(sexagenaryName(monthCyclePosition(1986, 0)), "庚寅");
    EXPECT_EQ(sexagenaryName(monthCyclePosition(1987, 0)), "壬寅");
    EXPECT_EQ(sexagenaryName(monthCyclePosition(1988, 0)), "甲寅");
    EXPECT_EQ(sexagenaryName(monthCyclePosition(1989, 0)), "丙寅");
}

TEST(MonthCyclePosition, TwelveMonthsRunOnIntoTheNextYear)
{
    EXPECT_EQ(sexagenaryName(monthCyclePosition(2023, 10)), "甲子");  // 大雪 month of 癸卯
    EXPECT_EQ(sexagenaryName(monthCyclePosition(2023, 11)), "乙丑");  // from 小寒 2024
    EXPECT_EQ(sexagenaryName(monthCyclePosition(2024, 0)), "丙寅");
}

struct DayFact {
    CivilDate date;
    const char* pillar;
};

void PrintTo(const DayFact& fact, std::ostream* out)
{
    *out << fact.date.year << "-" << fact.date.month << "-" << fact.date.day;
}

class DayPillarFacts : public testing::TestWithParam<DayFact> {};

TEST_P(DayPillarFacts, Name)
{
    EXPECT_EQ(sexagenaryName(dayCyclePosition(civilDayOf(GetParam().date))), GetParam().pillar);
}

INSTANTIATE_TEST_SUITE_P(Known, DayPillarFacts,
                         testing::Values(DayFact{{2000, 1, 1}, "戊午"}, DayFact{{1999, 12, 31}, "丁巳"},
                                         DayFact{{2000, 1, 2}, "己未"}, DayFact{{1949, 10, 1}, "甲子"},
                                         DayFact{{1949, 11, 30}, "甲子"}));

struct HourCase {
    const char* dayStem;  // the day whose stem counts
    std::int32_t hour;
    const char* pillar;
};

void PrintTo(const HourCase& c, std::ostream* out)
{
    *out << c.dayStem << " day, hour " << c.hour;
}

class HourPillarCases : public testing::TestWithParam<HourCase> {};

TEST_P(HourPillarCases, Name)
{
    const HourCase c = GetParam();
    CyclePosition day = 0;
    while (sexagenaryName(day) != c.dayStem) {
        ++day;
    }
    EXPECT_EQ(sexagenaryName(hourCyclePosition(day, c.hour)), c.pillar) << c.dayStem << " hour " << c.hour;
}

INSTANTIATE_TEST_SUITE_P(StemRule, HourPillarCases,
                         testing::Values(HourCase{"甲子", 0, "甲子"}, HourCase{"甲子", 1, "乙丑"},
                                         HourCase{"甲子", 2, "乙丑"}, HourCase{"甲子", 3, "丙寅"},
                                         HourCase{"甲子", 22, "乙亥"}, HourCase{"甲子", 23, "甲子"},
                                         HourCase{"乙丑", 0, "丙子"}, HourCase{"己巳", 11, "庚午"},
                                         HourCase{"戊辰", 0, "壬子"}, HourCase{"癸酉", 21, "癸亥"}));

}  // namespace
}  // namespace lunarcal
