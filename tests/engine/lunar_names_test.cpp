#include <gtest/gtest.h>

#include "engine/lunar_day_name.h"
#include "engine/lunar_month_name.h"

namespace {

TEST(LunarDayName, TheThirtyDayNames)
{
    const char* const names[] = {
        "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
        "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
        "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
    };
    for (std::int32_t day = 1; day <= 30; ++day) {
        EXPECT_EQ(lunarDayName(day), names[day - 1]) << day;
    }
}

TEST(LunarDayName, NumbersOutsideAMonthKeepTheirNumeral)
{
    EXPECT_EQ(lunarDayName(31), "三十一");
    EXPECT_EQ(lunarDayName(0), "零");
    EXPECT_EQ(lunarDayName(-3), "负三");
}

TEST(LunarMonthName, NamesOfTheTwelveMonths)
{
    const char* const names[] = {"正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊"};
    for (std::int32_t month = 1; month <= 12; ++month) {
        EXPECT_EQ(lunarMonthNameOf(month), names[month - 1]) << month;
    }
}

TEST(LunarMonthName, OtherNumbersHaveNoName)
{
    for (const std::int32_t month : {0, 13, -1, -11}) {
        EXPECT_EQ(lunarMonthNameOf(month), "") << month;
    }
}

} // namespace
