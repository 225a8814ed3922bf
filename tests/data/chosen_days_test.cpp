// The chosen days against an officer computed here from the check data: the
// day's branch counted from 2000-01-01 (戊午), the month's branch from the
// month-opening term (节) of solar-terms-sample.tsv that opened it. As in
// the day officer's own tests, a term after 22:59:59 opens its month on the
// next day.

#include "data/chosen_days.h"
#include "data/official_days.h"
#include "reference_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using lunarcal::CivilDate;

constexpr std::array<const char*, 12> officerNames{"建", "除", "满", "平", "定", "执",
                                                   "破", "危", "成", "收", "开", "闭"};
const std::set<std::string> auspiciousOfficers{"除", "定", "执", "危", "成", "开"};

constexpr int branchCount = 12;
constexpr int horseBranch = 6; // 午, with 子 = 0
constexpr int ratBranch = 0; // 子: the month of 大雪, which January begins in
constexpr int minorCold = 23;

std::chrono::sys_days daysOf(CivilDate date)
{
    using namespace std::chrono;
    return sys_days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                    day{static_cast<unsigned>(date.day)}};
}

CivilDate dateOf(std::chrono::sys_days days)
{
    const std::chrono::year_month_day date{days};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int dayBranch(CivilDate date)
{
    using namespace std::chrono;
    const long fromReference = (daysOf(date) - sys_days{2000y / January / 1}).count();
    return static_cast<int>(((horseBranch + fromReference) % branchCount + branchCount) % branchCount);
}

// 小寒 opens 丑, 立春 寅, 惊蛰 卯 .. 大雪 子.
int branchOpenedBy(int term)
{
    return term == minorCold ? 1 : (2 + (term - 1) / 2) % branchCount;
}

struct MonthStart {
    std::chrono::sys_days day; // the first day counted in the new month
    int branch = 0;
};

// The month starts of a sampled year, in order.
std::vector<MonthStart> monthStartsOf(int year)
{
    std::vector<MonthStart> starts;
    for (const reference::TermMoment& term : reference::termMoments()) {
        if (term.year != year || (term.number % 2 == 0)) {
            continue;
        }
        const CivilDate termDate{term.day.year, term.day.month, term.day.day};
        const bool afterTwentyTwoFiftyNine = term.hour == 23;
        starts.push_back({daysOf(termDate) + std::chrono::days{afterTwentyTwoFiftyNine ? 1 : 0},
                          branchOpenedBy(term.number)});
    }
    std::sort(starts.begin(), starts.end(),
              [](const MonthStart& a, const MonthStart& b) { return a.day < b.day; });
    return starts;
}

class IndependentOfficers {
public:
    explicit IndependentOfficers(int year)
        : starts_(monthStartsOf(year))
    {
    }

    bool complete() const { return starts_.size() == 12; }

    std::string officerOf(CivilDate date) const
    {
        int monthBranch = ratBranch;
        for (const MonthStart& start : starts_) {
            if (start.day <= daysOf(date)) {
                monthBranch = start.branch;
            }
        }
        return officerNames.at(
            static_cast<std::size_t>((dayBranch(date) - monthBranch + branchCount) % branchCount));
    }

private:
    std::vector<MonthStart> starts_;
};

bool isWeekend(CivilDate date)
{
    const std::chrono::weekday weekday{daysOf(date)};
    return weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
}

bool isDayOff(CivilDate date)
{
    const std::optional<OfficialDay> official = officialDayOf(date);
    return official ? official->kind == OfficialDayKind::rest : isWeekend(date);
}

std::string text(CivilDate date)
{
    return reference::dateText({date.year, date.month, date.day});
}

std::vector<std::string> datesOf(const std::vector<ChosenDay>& days)
{
    std::vector<std::string> dates;
    for (const ChosenDay& day : days) {
        dates.push_back(text(day.date));
    }
    return dates;
}

// The officers whose 宜 has an item holding the activity and whose 忌 has
// none, read off the twelve texts.
struct ActivityCase {
    const char* activity;
    std::set<std::string> officers;
    const char* reason;
};

void PrintTo(const ActivityCase& c, std::ostream* out)
{
    *out << c.activity << " (" << c.reason << ")";
}

const std::vector<ActivityCase> activityCases{
    {"嫁娶", {"成", "开"}, "a part of 结婚嫁娶; 建's 忌 嫁娶婚姻 has it too"},
    {"结婚嫁娶", {"成", "开"}, "the whole item"},
    {"修", {"满", "成", "开"}, "平's 宜 装饰装修 has it, but so does its 忌 修造动土"},
    {"装修", {"平"}, "平's 忌 does not name it; 破's 忌 does"},
    {"求医疗病", {"除", "破", "成", "开"}, "in four 宜 and four 忌"},
    {"上官赴任", {"建", "除", "成", "开"}, "the first item of the first text"},
    {"取物", {"执", "危", "收"}, "执 and 危 have no 忌 part"},
};

class ChosenDaysOf2025 : public testing::TestWithParam<ActivityCase> { };

// 2025 is a sampled year, and its official days are announced.
TEST_P(ChosenDaysOf2025, EverySuitedDayOfTheYearAndNoOther)
{
    const ActivityCase& c = GetParam();
    const IndependentOfficers officers(2025);
    ASSERT_TRUE(officers.complete());
    ASSERT_TRUE(officialDaysCover(2025));
    std::vector<std::string> suited;
    std::vector<std::string> suitedOff;
    for (auto day = daysOf({2025, 1, 1}); day <= daysOf({2025, 12, 31}); day += std::chrono::days{1}) {
        const CivilDate date = dateOf(day);
        if (c.officers.contains(officers.officerOf(date))) {
            suited.push_back(text(date));
            if (isDayOff(date)) {
                suitedOff.push_back(text(date));
            }
        }
    }
    const std::vector<ChosenDay> found = daysSuitedFor(c.activity, {2025, 1, 1}, {2025, 12, 31}, false);
    EXPECT_EQ(datesOf(found), suited);
    for (const ChosenDay& day : found) {
        EXPECT_EQ(day.officer, officers.officerOf(day.date)) << text(day.date);
        EXPECT_EQ(day.auspicious, auspiciousOfficers.contains(day.officer)) << text(day.date);
    }
    EXPECT_EQ(datesOf(daysSuitedFor(c.activity, {2025, 1, 1}, {2025, 12, 31}, true)), suitedOff);
}

INSTANTIATE_TEST_SUITE_P(Activities, ChosenDaysOf2025, testing::ValuesIn(activityCases));

// What each field says, for days of every kind: an official rest day on a
// weekday, a make-up workday on a Sunday, a day of a leap month, a 黑道 day.
TEST(ChosenDays, FieldsOfTheDay)
{
    const std::vector<ChosenDay> weddings = daysSuitedFor("嫁娶", {2025, 1, 28}, {2025, 8, 2}, false);
    ASSERT_GE(weddings.size(), 3u);
    EXPECT_EQ(weddings.front(), (ChosenDay{{2025, 1, 28}, "星期二", "腊月廿九", "成", "觜", true, "休"}));
    EXPECT_EQ(weddings.back(), (ChosenDay{{2025, 8, 2}, "星期六", "闰六月初九", "成", "女", true, ""}));
    const auto sunday = std::find_if(weddings.begin(), weddings.end(), [](const ChosenDay& day) {
        return day.date == CivilDate{2025, 4, 27};
    });
    ASSERT_NE(sunday, weddings.end());
    EXPECT_EQ(*sunday, (ChosenDay{{2025, 4, 27}, "星期日", "三月三十", "开", "星", true, "班"}));
    EXPECT_EQ(daysSuitedFor("修", {2025, 3, 13}, {2025, 3, 13}, false),
              (std::vector{ChosenDay{{2025, 3, 13}, "星期四", "二月十四", "满", "斗", false, ""}}));
}

// No announcement for 2030: its Saturdays and Sundays are its days off.
TEST(ChosenDays, RestDaysOfAYearNotAnnouncedAreItsWeekends)
{
    ASSERT_FALSE(officialDaysCover(2030));
    std::vector<std::string> weekends;
    for (const ChosenDay& day : daysSuitedFor("嫁娶", {2030, 1, 1}, {2030, 12, 31}, false)) {
        if (isWeekend(day.date)) {
            weekends.push_back(text(day.date));
        }
    }
    EXPECT_FALSE(weekends.empty());
    EXPECT_EQ(datesOf(daysSuitedFor("嫁娶", {2030, 1, 1}, {2030, 12, 31}, true)), weekends);
}

TEST(ChosenDays, OnlyDaysOfTheAlmanacYears)
{
    const std::vector<ChosenDay> early = daysSuitedFor("嫁娶", {1890, 6, 1}, {1901, 1, 31}, false);
    ASSERT_FALSE(early.empty());
    EXPECT_EQ(early.front().date.year, 1901);
    const std::vector<ChosenDay> late = daysSuitedFor("嫁娶", {2048, 12, 1}, {2060, 1, 1}, false);
    ASSERT_FALSE(late.empty());
    EXPECT_EQ(late.back().date.year, 2048);
    EXPECT_TRUE(daysSuitedFor("嫁娶", {2049, 1, 1}, {2049, 12, 31}, false).empty());
    EXPECT_TRUE(daysSuitedFor("嫁娶", {100, 1, 1}, {1900, 12, 31}, false).empty());
}

TEST(ChosenDays, NothingForABlankOrUnknownActivityOrAnEmptyRange)
{
    for (const char* activity : {"", " ", "\t", "吃饭", "嫁娶 "}) {
        EXPECT_TRUE(daysSuitedFor(activity, {2025, 1, 1}, {2025, 12, 31}, false).empty())
            << '"' << activity << '"';
    }
    EXPECT_TRUE(daysSuitedFor("嫁娶", {2025, 2, 1}, {2025, 1, 31}, false).empty());
    EXPECT_EQ(daysSuitedFor("嫁娶", {2025, 1, 3}, {2025, 1, 3}, false).size(), 1u);
}

// Both ends of the range are included: 2025-01-03 and -06 are 成 and 开.
TEST(ChosenDays, TheRangeIncludesBothEnds)
{
    EXPECT_EQ(datesOf(daysSuitedFor("嫁娶", {2025, 1, 3}, {2025, 1, 6}, false)),
              (std::vector<std::string>{"2025-01-03", "2025-01-06"}));
    EXPECT_TRUE(daysSuitedFor("嫁娶", {2025, 1, 4}, {2025, 1, 5}, false).empty());
}

TEST(AlmanacActivities, EachItemOnceInTheOrderOfTheTexts)
{
    const std::vector<std::string> activities = almanacActivities();
    ASSERT_EQ(activities.size(), 54u);
    // 建's 宜 then its 忌, then the first new item of 除.
    const std::vector<std::string> first{"上官赴任", "临政亲民", "安抚边境", "选将出师",
                                         "嫁娶婚姻", "修造动土", "破土安葬", "解除"};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), activities.begin()));
    EXPECT_EQ(activities.back(), "开仓出货");
    EXPECT_EQ(std::set(activities.begin(), activities.end()).size(), activities.size());
    for (const std::string& activity : activities) {
        EXPECT_EQ(activity.find_first_of(" \r\n"), std::string::npos) << activity;
        EXPECT_EQ(activity.find("、"), std::string::npos) << activity;
    }
    const auto at = [&activities](const char* activity) {
        return std::find(activities.begin(), activities.end(), activity) - activities.begin();
    };
    EXPECT_LT(at("结婚嫁娶"), at("装饰装修"));
    EXPECT_LT(at("平治道途"), at("冠带"));
}

} // namespace
