#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "engine/date_time_parts.h"
#include "engine/gregorian_festival.h"
#include "engine/lunar_festival.h"

namespace {

std::string lunarFestivalOf(std::int32_t month, std::int32_t day, bool isLeap)
{
    AppState state;
    state.cellLunarFestival = "stale";
    state.cellLunar = {2000, month, day, isLeap};
    const std::string name = lunarFestivalName(state);
    EXPECT_EQ(name, state.cellLunarFestival);
    return name;
}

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
        {2, 1, ""},        {8, 14, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lunarFestivalOf(c.month, c.day, false), c.name) << c.month << "/" << c.day;
    }
}

TEST(LunarFestival, LeapMonthsMatchLikeTheirRegularMonth)
{
    EXPECT_EQ(lunarFestivalOf(5, 5, true), "端午节");
    EXPECT_EQ(lunarFestivalOf(7, 7, true), "七巧节");
    EXPECT_EQ(lunarFestivalOf(2, 2, true), "二月二");
}

std::string gregorianFestivalOf(std::int32_t year, std::int32_t month, std::int32_t day)
{
    AppState state;
    state.cellGregorianFestival = "stale";
    state.viewYear = year;
    state.viewMonth = month;
    state.viewDay = day;
    state.cellDate = makeDateTime(year, month, day);
    const std::string name = gregorianFestivalName(state);
    EXPECT_EQ(name, state.cellGregorianFestival);
    return name;
}

struct GregorianCase {
    std::int32_t year, month, day;
    const char* name;
};

TEST(GregorianFestival, FixedDates)
{
    const GregorianCase cases[] = {
        {2023, 1, 1, "元旦"},    {2023, 2, 14, "情人节"}, {2023, 3, 8, "妇女节"},
        {2023, 3, 12, "植树节"}, {2023, 3, 15, "权益日"}, {2023, 4, 1, "愚人节"},
        {2023, 5, 1, "劳动节"},  {2023, 5, 4, "青年节"},  {2023, 6, 1, "儿童节"},
        {2023, 7, 1, "建党日"},  {2023, 8, 1, "建军节"},  {2023, 9, 10, "教师节"},
        {2023, 10, 1, "国庆节"}, {2023, 10, 13, "少先队"}, {2023, 11, 1, "万圣节"},
        {2023, 12, 25, "圣诞节"}, {2023, 12, 24, ""},     {2023, 2, 13, ""},
        {2023, 1, 2, ""},
    };
    for (const GregorianCase& c : cases) {
        EXPECT_EQ(gregorianFestivalOf(c.year, c.month, c.day), c.name) << c.month << "/" << c.day;
    }
}

TEST(GregorianFestival, WeekdayRules)
{
    const GregorianCase cases[] = {
        // second Sunday of May: the Sunday among days 8..14
        {2024, 5, 12, "母亲节"}, {2022, 5, 8, "母亲节"}, {2023, 5, 14, "母亲节"},
        {2024, 5, 5, ""},        {2024, 5, 19, ""},      {2024, 5, 11, ""},
        {2023, 5, 15, ""},       {2024, 6, 9, ""},       {2023, 5, 7, ""},
        {2022, 5, 15, ""},
        // third Sunday of June: days 15..21
        {2025, 6, 15, "父亲节"}, {2020, 6, 21, "父亲节"}, {2025, 6, 8, ""},
        {2025, 6, 22, ""},       {2025, 6, 16, ""},      {2020, 6, 14, ""},
        // fourth Thursday of November: days 22..28
        {2024, 11, 28, "感恩节"}, {2018, 11, 22, "感恩节"}, {2024, 11, 21, ""},
        {2024, 11, 24, ""},      {2024, 5, 23, ""},      {2018, 11, 29, ""},
        // a fixed date on a Sunday keeps its own name
        {2022, 5, 1, "劳动节"},
    };
    for (const GregorianCase& c : cases) {
        EXPECT_EQ(gregorianFestivalOf(c.year, c.month, c.day), c.name)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

} // namespace
