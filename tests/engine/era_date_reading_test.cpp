// Era dates as people write them, and the dates that name no day.

#include <gtest/gtest.h>

#include "engine/era_date_reading.h"

namespace {

struct Written {
    const char* text;
    lunarcal::CivilDate date;
};

TEST(EraDateReading, ReadsTheFormsHistoriansWrite)
{
    const Written cases[] = {
        {"光绪三年五月初五", {1877, 6, 15}},
        {"清光绪三年五月初五", {1877, 6, 15}},
        {"清光緒三年五月初五", {1877, 6, 15}},
        {"光绪3年5月5日", {1877, 6, 15}},
        {"光绪三年五月五日", {1877, 6, 15}},
        {"崇禎十七年三月十九", {1644, 4, 25}},
        {"明崇祯十七年三月十九日", {1644, 4, 25}},
        {"順治元年三月十九", {1644, 4, 25}},
        {"萬曆元年正月初一", {1573, 2, 12}},
        {"光绪元年正月初一", {1875, 2, 6}},
        {"光绪二年冬月初一", {1876, 12, 16}},
        {"光绪二年十一月初一", {1876, 12, 16}},
        {"光绪二年腊月廿九", {1877, 2, 11}},
        {"光绪二年臘月二十九", {1877, 2, 11}},
        {"光绪二年十二月卅", {1877, 2, 12}},
        {"光绪二年十二月三十", {1877, 2, 12}},
        {"光绪三十四年十二月三十", {1909, 1, 21}},
        {"宣统元年二月初十", {1909, 3, 1}},
        {"光绪二年闰五月初一", {1876, 6, 22}},
        {"光绪二年閏五月初一", {1876, 6, 22}},
        {"民国元年一月一日", {1912, 1, 1}},
        {"民國十五年三月五日", {1926, 3, 5}},
        {"中华民国二十六年七月七日", {1937, 7, 7}},
        {"大清宣统九年五月十三", {1917, 7, 1}},
        {"清宣统九年五月十三", {1917, 7, 1}},
        {"太平天国十九年四月十一日", {1869, 5, 28}},
    };
    for (const Written& c : cases) {
        const EraDateReading reading = dayOfEraDateText(c.text);
        EXPECT_EQ(reading.day, lunarcal::civilDayOf(c.date)) << c.text << ": " << reading.problem;
    }
}

struct Unreadable {
    const char* text;
    const char* problem;  // a part of the reason given
};

TEST(EraDateReading, NamesWhyADateNamesNoDay)
{
    const Unreadable cases[] = {
        {"光绪三十五年五月初五", "光绪 has no 三十五年 (its years: 元年..三十四年)"},
        {"光绪三年闰五月初一", "光绪三年 has no 闰五月"},
        {"光绪三年四月三十", "光绪三年四月 has 29 days"},
        {"崇祯十七年五月初一", "after the last day of 崇祯"},
        {"民国三年二月二十九日", "民国三年二月 has 28 days"},
        {"民国三年闰二月一日", "no leap month"},
        {"光绪三年十三月初一", "there is no 十三月"},
        {"光绪三年五月初十一", "not an era date"},
        {"光绪三年五月廿十", "not an era date"},
        {"光绪三年五月", "not an era date"},
        {"三年五月初五", "not an era date"},
        {"光绪〇年五月初五", "not an era date"},
        {"贞观三年五月初五", "no reign era is named 贞观"},
        {"明光绪三年五月初五", "no reign era is named 明光绪"},
        {"", "not an era date"},
        {"\xff\xfe年月", "not an era date"},
    };
    for (const Unreadable& c : cases) {
        const EraDateReading reading = dayOfEraDateText(c.text);
        EXPECT_FALSE(reading.day.has_value()) << c.text;
        EXPECT_NE(reading.problem.find(c.problem), std::string::npos) << c.text << ": " << reading.problem;
        EXPECT_EQ(reading.problem.find('\n'), std::string::npos) << c.text;
    }
}

}  // namespace
