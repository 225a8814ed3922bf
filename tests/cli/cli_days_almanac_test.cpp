#include "cli_call.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lunarcal/chinese_calendar.h"
#include "lunarcal/civil_day.h"

namespace {

// What the lunar calendar says of a day, straight from its months: the list
// of `days` is checked against it, not against the rules that made the list.
struct MonthFacts {
    bool inLeapMonth = false;
    bool opensLeapMonth = false;
    bool endsLunarYear = false;
};

std::string dateText(lunarcal::CivilDay day)
{
    const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::map<std::string, MonthFacts> monthFactsOfLunarYears(std::int32_t first, std::int32_t last)
{
    std::map<std::string, MonthFacts> facts;
    for (std::int32_t year = first; year <= last; ++year) {
        const std::vector<lunarcal::ChineseMonth> months = lunarcal::sharedCalendar().monthsOfLunarYear(year);
        for (const lunarcal::ChineseMonth& month : months) {
            for (std::int32_t day = 0; day < month.length && month.isLeap; ++day)
                facts[dateText(month.firstDay + day)].inLeapMonth = true;
            if (month.isLeap)
                facts[dateText(month.firstDay)].opensLeapMonth = true;
        }
        if (!months.empty())
            facts[dateText(months.back().firstDay + months.back().length - 1)].endsLunarYear = true;
    }
    return facts;
}

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t'))
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

constexpr std::array<const char*, 8> lunarFestivalNames{"春节", "元宵节", "二月二", "端午节",
                                                        "七巧节", "中秋节", "重阳节", "腊八节"};
constexpr std::size_t cellTextField = 10;
constexpr std::size_t mansionField = 12;

// Four centuries of `varnadel-cli days`, as a reader of almanacs reads them:
// 二十, never 廿十; a festival once a year, in its regular month; 闰 on the
// first day of every leap month; 除夕 on the last day of every lunar year;
// the mansions 箕, 昴 and 觜 under their own names.
TEST(CliDaysAlmanac, FourCenturiesReadAsAnAlmanacReads)
{
    const Outcome result = run({"days", "1800-01-01", "2200-12-31"});
    ASSERT_EQ(result.code, 0) << result.err;
    const std::map<std::string, MonthFacts> facts = monthFactsOfLunarYears(1799, 2200);

    std::istringstream lines(result.out);
    std::string line;
    std::getline(lines, line);
    int days = 0, leapStarts = 0, yearEnds = 0, leapDays = 0;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), 14u) << line;
        ++days;
        const std::string& text = fields[cellTextField];
        EXPECT_NE(text, "廿十") << line;
        for (const char* lookAlike : {"萁", "昂", "嘴"})
            EXPECT_NE(fields[mansionField], lookAlike) << line;
        const auto found = facts.find(fields[0]);
        if (found == facts.end())
            continue;
        if (found->second.inLeapMonth) {
            ++leapDays;
            for (const char* festival : lunarFestivalNames)
                EXPECT_NE(text, festival) << line;
        }
        if (found->second.opensLeapMonth) {
            ++leapStarts;
            EXPECT_TRUE(text.starts_with("闰")) << line;
        }
        if (found->second.endsLunarYear) {
            ++yearEnds;
            EXPECT_EQ(text, "除夕") << line;
        }
    }
    EXPECT_EQ(days, 146462);
    EXPECT_EQ(yearEnds, 401); // the eves of 1800's 春节 to 2200's, the last in 2201, left out
    EXPECT_GT(leapStarts, 140);
    EXPECT_GT(leapDays, 140 * 29);
}

} // namespace
