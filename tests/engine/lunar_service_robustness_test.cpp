// Random calls over the whole span of years and every kind of lunar date that
// does not exist: each call returns a defined result (run also under the
// sanitizers, which turn an index outside a table into a failure).

#include "engine/lunar_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>

namespace {

constexpr DateTime firstDay = -657434.0;  // 0100-01-01
constexpr DateTime lastDay = 2958465.0;   // 9999-12-31
constexpr int sampledYears = 200;
constexpr int callsPerYear = 25;

const std::set<std::string>& termNames()
{
    static const std::set<std::string> names{"立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满",
                                             "芒种", "夏至", "小暑", "大暑", "立秋", "处暑", "白露", "秋分",
                                             "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};
    return names;
}

bool isTermNameOrEmpty(const std::string& name)
{
    return name.empty() || termNames().count(name) == 1;
}

// A character of the UTF-8 CJK range is three bytes.
constexpr std::size_t pillarBytes = 6;

// A DateTime's fraction counts the time of day forwards on both sides of zero.
DateTime momentOf(DateTime day, double timeOfDay)
{
    return day < 0 ? day - timeOfDay : day + timeOfDay;
}

void expectWellFormedMoment(DateTime moment)
{
    const std::optional<LunarDate> converted = solarToLunar(moment);
    ASSERT_TRUE(converted.has_value()) << moment;
    const LunarDate lunar = *converted;
    EXPECT_GE(lunar.month, 1);
    EXPECT_LE(lunar.month, 12);
    EXPECT_GE(lunar.day, 1);
    EXPECT_LE(lunar.day, lunarMonthLength(lunar.year, lunar.month, lunar.isLeap));
    EXPECT_EQ(lunarToSolar(lunar.year, lunar.month, lunar.day, lunar.isLeap), std::trunc(moment)) << moment;
    EXPECT_TRUE(isTermNameOrEmpty(solarTermName(lunar.year, lunar.month, lunar.day, lunar.isLeap)));

    const StemBranchNames names = stemBranchNames(moment);
    EXPECT_EQ(names.year.size(), pillarBytes);
    EXPECT_EQ(names.month.size(), pillarBytes);
    EXPECT_EQ(names.day.size(), pillarBytes);
    EXPECT_EQ(names.hour.size(), pillarBytes);
    EXPECT_EQ(zodiacAnimal(moment).size(), 3u);
}

void expectDefinedForAnyLunarDate(std::int32_t year, std::int32_t month, std::int32_t day, bool isLeap)
{
    const DateTime solar = lunarToSolar(year, month, day, isLeap);
    EXPECT_GE(solar, firstDay);
    EXPECT_LE(solar, lastDay);
    EXPECT_EQ(solar, std::trunc(solar));
    const std::int32_t length = lunarMonthLength(year, month, isLeap);
    EXPECT_TRUE(length == 29 || length == 30) << year << "/" << month << "/" << isLeap;
    EXPECT_TRUE(isTermNameOrEmpty(solarTermName(year, month, day, isLeap)));
}

TEST(LunarServiceRobustness, RandomMomentsAndLunarDatesOfYears100To9999)
{
    std::mt19937 random(20240210);
    std::uniform_int_distribution<std::int32_t> anyYear(100, 9999);
    std::uniform_int_distribution<std::int32_t> dayOfYear(-10, 356);
    std::uniform_real_distribution<double> timeOfDay(0.0, 1.0);
    std::uniform_int_distribution<std::int32_t> anyMonth(-2, 15);
    std::uniform_int_distribution<std::int32_t> anyDay(-2, 33);
    std::bernoulli_distribution leap(0.5);

    for (int sample = 0; sample < sampledYears; ++sample) {
        const std::int32_t year = anyYear(random);
        const DateTime earlyJanuary = std::trunc(solarTermMoment(year, 23));
        for (int call = 0; call < callsPerYear; ++call) {
            const DateTime day = std::clamp(earlyJanuary + dayOfYear(random), firstDay, lastDay);
            expectWellFormedMoment(momentOf(day, timeOfDay(random)));
            expectDefinedForAnyLunarDate(year - 1 + call % 2, anyMonth(random), anyDay(random), leap(random));
        }
    }
}

TEST(LunarServiceRobustness, EdgesOfTheRangeAndOfTheIntegers)
{
    expectWellFormedMoment(firstDay);
    expectWellFormedMoment(lastDay + 0.999);
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t year : {least, -1, 0, 99, 100, 9999, 10000, most}) {
        for (const std::int32_t month : {least, 0, 1, 12, 13, most}) {
            for (const std::int32_t day : {least, 0, 1, 30, 31, most}) {
                expectDefinedForAnyLunarDate(year, month, day, true);
                expectDefinedForAnyLunarDate(year, month, day, false);
            }
        }
        for (const std::int32_t n : {least, 0, 1, 24, 25, most}) {
            const DateTime moment = solarTermMoment(year, n);
            EXPECT_GE(moment, firstDay - 1.0);
            EXPECT_LE(moment, lastDay + 1.0);
        }
    }
    for (const DateTime moment : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(), firstDay - 1.5, lastDay + 1.0}) {
        EXPECT_EQ(solarToLunar(moment), std::nullopt) << moment;
        EXPECT_TRUE(stemBranchNames(moment).day.empty()) << moment;
        EXPECT_TRUE(zodiacAnimal(moment).empty()) << moment;
    }
}

}  // namespace
