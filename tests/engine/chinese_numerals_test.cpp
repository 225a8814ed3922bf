#include <gtest/gtest.h>

#include <limits>

#include "engine/chinese_numerals.h"

namespace {

TEST(ChineseNumerals, FirstThirty)
{
    const char* const expected[] = {
        "零",     "一",     "二",     "三",     "四",     "五",     "六",     "七",
        "八",     "九",     "十",     "十一",   "十二",   "十三",   "十四",   "十五",
        "十六",   "十七",   "十八",   "十九",   "二十",   "二十一", "二十二", "二十三",
        "二十四", "二十五", "二十六", "二十七", "二十八", "二十九", "三十",
    };
    for (std::int32_t number = 0; number <= 30; ++number) {
        EXPECT_EQ(chineseNumerals(number), expected[number]) << number;
    }
}

TEST(ChineseNumerals, ZerosPlacesAndSign)
{
    struct Case {
        std::int32_t number;
        const char* text;
    };
    const Case cases[] = {
        {99, "九十九"},
        {100, "一百"},
        {101, "一百零一"},
        {110, "一百一十"},
        {1001, "一千零一"},
        {1010, "一千零一十"},
        {2009, "二千零九"},
        {10000, "一万"},
        {10010, "一万零一十"},
        {100000, "十万"},
        {100001, "十万零一"},
        {1001000, "一百万一千"},
        {1000100, "一百万零一百"},
        {100000000, "一亿"},
        {100010000, "一亿零一万"},
        {-5, "负五"},
        {std::numeric_limits<std::int32_t>::min(), "负二十一亿四千七百四十八万三千六百四十八"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chineseNumerals(c.number), c.text) << c.number;
    }
}

} // namespace
