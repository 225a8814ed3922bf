#include "engine/date_time_parts.h"
#include "engine/constellation.h"
#include "engine/detail_names.h"


#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(DoubleHourNameTest, EachNameCoversTwoHoursStartingAtTheOddOne)
{
    const std::pair<int, std::string> cases[] = {
        {23, "子时"}, {0, "子时"},  {1, "丑时"},  {2, "丑时"},  {3, "寅时"},  {4, "寅时"},
        {5, "卯时"},  {6, "卯时"},  {7, "辰时"},  {8, "辰时"},  {9, "巳时"},  {10, "巳时"},
        {11, "午时"}, {12, "午时"}, {13, "未时"}, {14, "未时"}, {15, "申时"}, {16, "申时"},
        {17, "酉时"}, {18, "酉时"}, {19, "戌时"}, {20, "戌时"}, {21, "亥时"}, {22, "亥时"}};
    for (const auto& [hour, name] : cases)
        EXPECT_EQ(doubleHourNameOf(hour), name) << hour;
}

TEST(DoubleHourNameTest, AnHourOutsideTheDayHasNoName)
{
    for (int hour : {24, -1, 99})
        EXPECT_EQ(doubleHourNameOf(hour), "") << hour;
}

TEST(ChineseYearNumeralsTest, DigitsBecomeNumeralsWithTheCircleForZero)
{
    const std::pair<std::string, std::string> cases[] = {
        {"2009", "二○○九"},  {"1999", "一九九九"}, {"2010", "二○一○"},  {"1900", "一九○○"},
        {"2048", "二○四八"}, {"1901", "一九○一"},  {"2036", "二○三六"}, {"1957", "一九五七"}};
    for (const auto& [text, numerals] : cases)
        EXPECT_EQ(chineseYearNumerals(text), numerals) << text;
}

TEST(ChineseYearNumeralsTest, OtherCenturiesAndStrayCharactersWriteNothing)
{
    const std::pair<std::string, std::string> cases[] = {{"1881", "八一"},  {"0100", "○○"}, {"100", "○"},
                                                         {"20x9", "二○九"}, {"", ""},       {"9", ""}};
    for (const auto& [text, numerals] : cases)
        EXPECT_EQ(chineseYearNumerals(text), numerals) << text;
}

TEST(LunarMonthLabelNameTest, TheFirstAndTheLastThreeMonthsHaveTheirOwnNames)
{
    const std::pair<int, std::string> cases[] = {{1, "正"},  {2, "二"},  {5, "五"},    {9, "九"}, {10, "十"},
                                                 {11, "冬"}, {12, "腊"}, {13, "十三"}, {0, "零"}};
    for (const auto& [month, name] : cases)
        EXPECT_EQ(lunarMonthLabelName(month), name) << month;
}

TEST(WeekdayNameTest, KnownDaysFromSundayToSaturday)
{
    const std::pair<DateTime, std::string> cases[] = {
        {makeDateTime(2009, 3, 1), "星期日"},          {makeDateTime(1900, 1, 1), "星期一"},
        {makeDateTime(1969, 7, 22, 23, 59), "星期二"}, {makeDateTime(1881, 1, 5), "星期三"},
        {makeDateTime(2026, 12, 31), "星期四"},        {makeDateTime(1582, 10, 15), "星期五"},
        {makeDateTime(2000, 1, 1, 0, 1), "星期六"}};
    for (const auto& [moment, name] : cases)
        EXPECT_EQ(weekdayName(moment), name) << moment;
}

struct SignCase {
    DateTimeParts at;
    std::string sign;
};

class ConstellationTest : public ::testing::TestWithParam<SignCase> { };

TEST_P(ConstellationTest, TheSignOfTheMoment)
{
    const DateTimeParts at = GetParam().at;
    EXPECT_EQ(constellationName(makeDateTime(at.year, at.month, at.day, at.hour, at.minute)),
              GetParam().sign);
}

// The first minute of each sign and the last minute of the one before, in a
// year after 1899 and in one before it, where the day count runs backwards
// while the time of day runs forwards, so that the raw numbers would put the
// afternoon of a sign's first day before its start.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ConstellationTest,
    ::testing::Values(SignCase{{2009, 1, 1, 0, 0}, "摩羯座"}, SignCase{{2009, 1, 19, 23, 59}, "摩羯座"},
                      SignCase{{2009, 1, 20, 0, 0}, "宝瓶座"}, SignCase{{2009, 2, 18, 23, 59}, "宝瓶座"},
                      SignCase{{2009, 2, 19, 0, 0}, "双鱼座"}, SignCase{{2009, 3, 19, 23, 59}, "双鱼座"},
                      SignCase{{2009, 3, 20, 0, 0}, "白羊座"}, SignCase{{2009, 4, 20, 0, 0}, "金牛座"},
                      SignCase{{2009, 5, 21, 0, 0}, "双子座"}, SignCase{{2009, 6, 21, 0, 0}, "巨蟹座"},
                      SignCase{{2009, 7, 22, 23, 59}, "巨蟹座"}, SignCase{{2009, 7, 23, 0, 0}, "狮子座"},
                      SignCase{{2009, 8, 23, 0, 0}, "处女座"}, SignCase{{2009, 9, 23, 0, 0}, "天秤座"},
                      SignCase{{2009, 10, 23, 0, 0}, "天蝎座"}, SignCase{{2009, 11, 22, 0, 0}, "射手座"},
                      SignCase{{2009, 12, 20, 23, 59}, "射手座"}, SignCase{{2009, 12, 21, 0, 0}, "摩羯座"},
                      SignCase{{2009, 12, 31, 23, 59}, "摩羯座"}, SignCase{{1890, 1, 19, 23, 59}, "摩羯座"},
                      SignCase{{1890, 1, 20, 0, 0}, "宝瓶座"}, SignCase{{1890, 3, 19, 23, 59}, "双鱼座"},
                      SignCase{{1890, 3, 20, 0, 0}, "白羊座"}, SignCase{{1890, 3, 20, 12, 0}, "白羊座"},
                      SignCase{{1890, 1, 20, 18, 0}, "宝瓶座"}, SignCase{{1890, 12, 21, 6, 0}, "摩羯座"},
                      SignCase{{1890, 12, 20, 23, 59}, "射手座"}, SignCase{{1890, 12, 21, 0, 0}, "摩羯座"},
                      SignCase{{100, 1, 1, 0, 0}, "摩羯座"}, SignCase{{9999, 12, 30, 12, 0}, "摩羯座"}));

TEST(HalfMonthTermNumberTest, EachMonthHasTheTermsOfItsTwoHalves)
{
    struct Case {
        int month;
        int earlyTerm;
        int lateTerm;
    };
    const Case months[] = {{1, 23, 24}, {2, 1, 2},   {3, 3, 4},   {4, 5, 6},    {5, 7, 8},    {6, 9, 10},
                           {7, 11, 12}, {8, 13, 14}, {9, 15, 16}, {10, 17, 18}, {11, 19, 20}, {12, 21, 22}};
    for (const Case& month : months) {
        EXPECT_EQ(halfMonthTermNumber(month.month, 1), month.earlyTerm) << month.month;
        EXPECT_EQ(halfMonthTermNumber(month.month, 15), month.earlyTerm) << month.month;
        EXPECT_EQ(halfMonthTermNumber(month.month, 16), month.lateTerm) << month.month;
        EXPECT_EQ(halfMonthTermNumber(month.month, 31), month.lateTerm) << month.month;
    }
}

} // namespace
