#include <gtest/gtest.h>

#include <cstdint>

#include "engine/gregorian_festival.h"
#include "engine/lunar_festival.h"

namespace {

constexpr std::int32_t sunday = 1;
constexpr std::int32_t monday = 2;
constexpr std::int32_t wednesday = 4;
constexpr std::int32_t thursday = 5;
constexpr std::int32_t saturday = 7;

TEST(LunarFestival, RulesByLunarMonthAndDay)
{
    struct Case {
        std::int32_t month, day;
        const char* name;
    };
    const Case cases[] = {
        {1, 1, "春节"},    {1, 15, "元宵节"}, {2, 2, "二月二"},  {5, 5, "端午节"},
        {7, 7, "七巧节"},  {8, 15, "中秋节"}, {9, 9, "重阳节"},  {12, 8, "腊八节"},
        {12, 30, ""},      {12, 29, ""},      {1, 2, ""},        {15, 1, ""},
        {2, 1, ""},        {8, 14, ""},       {0, 0, ""},        {7, 8, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lunarFestivalName({2023, c.month, c.day, false}, false), c.name) << c.month << "/" << c.day;
    }
}

// A festival comes once a year: the fifth day of a leap fifth month is no
// second 端午节.
TEST(LunarFestival, LeapMonthsHaveNone)
{
    for (const LunarFestival& festival : lunarFestivals()) {
        EXPECT_EQ(lunarFestivalName({2023, festival.month, festival.day, true}, false), "") << festival.name;
    }
}

// 除夕 goes by the next day, 正月初一, and beats whatever else the day is.
TEST(LunarFestival, NewYearsEve)
{
    EXPECT_EQ(lunarFestivalName({2023, 12, 30, false}, true), "除夕");
    EXPECT_EQ(lunarFestivalName({2024, 12, 29, false}, true), "除夕");
    EXPECT_EQ(lunarFestivalName({2023, 12, 30, false}, false), "");
    EXPECT_TRUE(isNewYearsEve({2024, 1, 1, false}));
    EXPECT_FALSE(isNewYearsEve({2024, 1, 1, true}));
    EXPECT_FALSE(isNewYearsEve({2024, 1, 2, false}));
    EXPECT_FALSE(isNewYearsEve({2024, 2, 1, false}));
}

struct GregorianCase {
    std::int32_t month, day, weekday;
    const char* name;
};

TEST(GregorianFestival, FixedDatesOnAnyWeekday)
{
    const GregorianCase cases[] = {
        {1, 1, monday, "元旦"},     {2, 14, sunday, "情人节"},  {3, 8, saturday, "妇女节"},
        {3, 12, monday, "植树节"},  {3, 15, monday, "权益日"},  {4, 1, monday, "愚人节"},
        {5, 1, sunday, "劳动节"},   {5, 4, monday, "青年节"},   {6, 1, monday, "儿童节"},
        {7, 1, monday, "建党日"},   {8, 1, monday, "建军节"},   {9, 10, monday, "教师节"},
        {10, 1, monday, "国庆节"},  {10, 13, monday, "少先队"}, {11, 1, thursday, "万圣节"},
        {12, 25, sunday, "圣诞节"}, {12, 24, monday, ""},       {2, 13, monday, ""},
        {1, 2, monday, ""},         {4, 31, monday, ""},        {13, 25, monday, ""},
        {0, 1, monday, ""},
    };
    for (const GregorianCase& c : cases) {
        EXPECT_EQ(gregorianFestivalName(c.month, c.day, c.weekday), c.name) << c.month << "/" << c.day;
    }
}

// Each weekday rule holds on its weekday in its seven days of the month, and
// on no other day or weekday (other days may have a fixed-date festival).
TEST(GregorianFestival, WeekdayRulesHoldOnTheirWeekdayInTheirSevenDays)
{
    struct Rule {
        std::int32_t month, firstDay, weekday;
        const char* name;
    };
    const Rule rules[] = {
        {5, 8, sunday, "母亲节"},
        {6, 15, sunday, "父亲节"},
        {11, 22, thursday, "感恩节"},
    };
    for (const Rule& rule : rules) {
        for (std::int32_t day = 1; day <= 31; ++day) {
            for (std::int32_t weekday = 1; weekday <= 7; ++weekday) {
                const bool holds = weekday == rule.weekday && day >= rule.firstDay && day < rule.firstDay + 7;
                EXPECT_EQ(gregorianFestivalName(rule.month, day, weekday) == rule.name, holds)
                    << rule.name << " " << rule.month << "/" << day << " weekday " << weekday;
            }
        }
    }
}

TEST(GregorianFestival, WeekdayRulesBelongToTheirMonth)
{
    EXPECT_EQ(gregorianFestivalName(4, 10, sunday), "");
    EXPECT_EQ(gregorianFestivalName(7, 16, sunday), "");
    EXPECT_EQ(gregorianFestivalName(12, 24, thursday), "");
    EXPECT_EQ(gregorianFestivalName(11, 24, wednesday), "");
}

} // namespace
