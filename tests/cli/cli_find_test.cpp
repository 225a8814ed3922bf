// varnadel-cli find run as a process, as a script runs it: what it prints,
// on which stream, and its exit code.

#include "child_process.h"
#include "data/chosen_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FindCase {
    std::vector<std::string> arguments; // after "find"
    int exitCode;
    std::string output;
    std::string errors;
    const char* reason;
};

void PrintTo(const FindCase& c, std::ostream* out)
{
    *out << c.reason;
}

ChildResult runFind(const std::vector<std::string>& arguments)
{
    ChildRun run;
    run.arguments = {VARNADEL_CLI_PATH, "find"};
    run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
    return runChild(run);
}

class CliFind : public testing::TestWithParam<FindCase> { };

TEST_P(CliFind, PrintsTheDaysOrRefusesInOneLine)
{
    const FindCase& c = GetParam();
    const ChildResult result = runFind(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.output, c.output);
    EXPECT_EQ(result.errors, c.errors);
}

std::string bad(const std::string& message)
{
    return "varnadel-cli: " + message + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliFind,
    testing::Values(
        FindCase{{"嫁娶", "--from", "2025-01-26", "--to", "2025-02-01"},
                 0,
                 "2025-01-28\t星期二\t腊月廿九\t成\t觜\t黄道\t休\n"
                 "2025-01-30\t星期四\t正月初二\t开\t井\t黄道\t休\n",
                 "",
                 "a part of 结婚嫁娶, on two days off for 春节"},
        FindCase{{"--from", "2025-04-20", "--to", "2025-05-05", "嫁娶"},
                 0,
                 "2025-04-25\t星期五\t三月廿八\t成\t鬼\t黄道\t\n"
                 "2025-04-27\t星期日\t三月三十\t开\t星\t黄道\t班\n",
                 "",
                 "the activity after the options; a Sunday worked"},
        FindCase{{"嫁娶", "--from", "2025-04-20", "--to", "2025-05-05", "--rest-days"},
                 0,
                 "",
                 "",
                 "no day off suits: nothing printed, success"},
        FindCase{{"修", "--from", "2025-03-13", "--to", "2025-03-14"},
                 0,
                 "2025-03-13\t星期四\t二月十四\t满\t斗\t黑道\t\n",
                 "",
                 "平's 忌 修造动土 names it too"},
        FindCase{{"装修", "--from", "2025-03-13", "--to", "2025-03-14"},
                 0,
                 "2025-03-14\t星期五\t二月十五\t平\t牛\t黑道\t\n",
                 "",
                 "平's 宜 装饰装修"},
        FindCase{
            {"--rest-days", "嫁娶", "--to", "2030-09-30", "--from", "2030-09-01"},
            0,
            "2030-09-07\t星期六\t八月初十\t成\t柳\t黄道\t\n"
            "2030-09-21\t星期六\t八月廿四\t开\t女\t黄道\t\n",
            bad("no official holidays known for 2030 (known: 2004..2026): only Saturdays and Sundays count "
                "as rest days there"),
            "a year not announced: weekends, said once"},
        FindCase{{"嫁娶", "--from", "2048-12-25", "--to", "2049-01-31"},
                 0,
                 "2048-12-28\t星期一\t冬月廿四\t成\t毕\t黄道\t\n"
                 "2048-12-30\t星期三\t冬月廿六\t开\t参\t黄道\t\n",
                 "",
                 "no day after the almanac's last year"},
        FindCase{{},
                 2,
                 "",
                 bad("find takes ACTIVITY [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--rest-days], or --list"),
                 "no activity"},
        FindCase{{"吃饭"},
                 2,
                 "",
                 bad("'吃饭' is not an activity the almanac names (see find --list)"),
                 "not in the almanac"},
        FindCase{{""}, 2, "", bad("'' is not an activity the almanac names (see find --list)"), "empty"},
        FindCase{{"嫁娶 "},
                 2,
                 "",
                 bad("'嫁娶 ' is not an activity the almanac names (see find --list)"),
                 "not as the almanac writes it"},
        FindCase{{"嫁娶", "开市"}, 2, "", bad("find takes one ACTIVITY, not also '开市'"), "two activities"},
        FindCase{{"嫁娶", "--from", "2025-02-30"},
                 2,
                 "",
                 bad("'2025-02-30' is not a date of the form YYYY-MM-DD"),
                 "no such day"},
        FindCase{{"嫁娶", "--to", "0099-12-31"},
                 2,
                 "",
                 bad("year 99 is outside 100..9999"),
                 "before the year 100"},
        FindCase{{"嫁娶", "--to"}, 2, "", bad("--to needs a date (YYYY-MM-DD)"), "no value"},
        FindCase{{"嫁娶", "--from", "2025-03-01", "--to", "2025-02-28"},
                 2,
                 "",
                 bad("--from 2025-03-01 is after --to 2025-02-28"),
                 "backwards"},
        FindCase{{"嫁娶", "--from", "2025-01-01", "--to", "2035-01-02"},
                 2,
                 "",
                 bad("--from and --to are more than 10 years apart"),
                 "a day more than ten years"},
        FindCase{{"嫁娶", "--from", "2049-01-01", "--to", "2049-12-31"},
                 2,
                 "",
                 bad("the almanac names the day officers of 1901..2048 only, not of 2049-01-01..2049-12-31"),
                 "no almanac year at all"},
        FindCase{{"嫁娶", "--rest-days", "--rest-days"}, 2, "", bad("find takes --rest-days once"), "twice"},
        FindCase{{"嫁娶", "--soon"},
                 2,
                 "",
                 bad("find does not take '--soon' (try --help)"),
                 "unknown option"},
        FindCase{{"--list", "嫁娶"},
                 2,
                 "",
                 bad("find --list takes no other argument"),
                 "a list and a search"}));

// Ten years to the day are allowed, and both ends are listed: 2035-01-01 is
// a 开 day.
TEST(CliFindRange, TenYearsToTheDayWithBothEnds)
{
    const ChildResult result = runFind({"嫁娶", "--from", "2025-01-03", "--to", "2035-01-01"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<std::string> lines = linesOf(result.output);
    ASSERT_GT(lines.size(), 500u);
    EXPECT_TRUE(lines.front().starts_with("2025-01-03\t")) << lines.front();
    EXPECT_TRUE(lines.back().starts_with("2035-01-01\t")) << lines.back();
}

TEST(CliFindRange, WithoutToTheEightyNineDaysAfterFrom)
{
    const ChildResult result = runFind({"嫁娶", "--from", "2025-09-09"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    const std::vector<std::string> lines = linesOf(result.output);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("2025-09-09\t")) << lines.front();
    EXPECT_TRUE(lines.back().starts_with("2025-12-07\t")) << lines.back();
}

// One line for the years without an announcement, named as a run that ends
// with the almanac's last year.
TEST(CliFindRestDays, TheYearsNotAnnouncedInOneLine)
{
    const ChildResult result = runFind({"嫁娶", "--rest-days", "--from", "2045-06-01", "--to", "2049-03-01"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(result.output.empty());
    EXPECT_EQ(result.errors,
              bad("no official holidays known for 2045..2048 (known: 2004..2026): only Saturdays "
                  "and Sundays count as rest days there"));
}

TEST(CliFindList, TheActivitiesOnePerLine)
{
    const ChildResult result = runFind({"--list"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    const std::vector<std::string> lines = linesOf(result.output);
    EXPECT_EQ(lines, almanacActivities());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "上官赴任");
}

// Without --from and --to the days are today and the 89 after it, today as
// varnadel-cli today takes it. 2025-12-06 and -07 are both 开 days: from
// 09-08 the range ends on the first, from 09-09 on the second.
TEST(CliFindToday, NinetyDaysFromToday)
{
    struct ClockRange {
        const char* clock;
        const char* first;
        const char* last;
    };
    for (const ClockRange& range : {ClockRange{"2025-09-08 12:00:00", "2025-09-09", "2025-12-06"},
                                    ClockRange{"2025-09-09 12:00:00", "2025-09-09", "2025-12-07"}}) {
        ChildRun run;
        run.arguments = {VARNADEL_CLI_DYNAMIC_PATH, "find", "嫁娶"};
        fixClock(run, range.clock);
        const ChildResult result = runChild(run);
        ASSERT_EQ(result.exitCode, 0) << range.clock << result.errors;
        const std::vector<std::string> lines = linesOf(result.output);
        ASSERT_FALSE(lines.empty()) << range.clock;
        EXPECT_EQ(lines.front().substr(0, 10), range.first) << range.clock;
        EXPECT_EQ(lines.back().substr(0, 10), range.last) << range.clock;
    }
}

} // namespace
