#include "cli_call.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "reference_files.h"

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t begin = 0;
    while (true) {
        const std::size_t tab = line.find('\t', begin);
        fields.push_back(line.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin));
        if (tab == std::string::npos) {
            return fields;
        }
        begin = tab + 1;
    }
}

TEST(CliHelp, ListsEveryCommand)
{
    const Outcome result = run({"--help"});
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.err.empty());
    for (const char* command : {"cal", "ics", "month", "days", "terms", "months", "pillars", "solar", "today", "workday"}) {
        EXPECT_NE(result.out.find(std::string{"  "} + command + " "), std::string::npos) << command;
    }
}

struct BadCall {
    std::vector<std::string_view> arguments;
    const char* named;  // a word the message must contain
};

void PrintTo(const BadCall& call, std::ostream* out)
{
    *out << "varnadel-cli";
    for (const std::string_view argument : call.arguments) {
        *out << " " << argument;
    }
}

class CliBadArguments : public testing::TestWithParam<BadCall> {};

TEST_P(CliBadArguments, OneLineOnStandardErrorAndExitCodeTwo)
{
    const BadCall call = GetParam();
    const Outcome result = run(call.arguments);
    EXPECT_EQ(result.code, 2);
    EXPECT_TRUE(result.out.empty());
    ASSERT_EQ(linesOf(result.err).size(), 1u) << result.err;
    EXPECT_EQ(result.err.rfind("varnadel-cli: ", 0), 0u) << result.err;
    EXPECT_EQ(result.err.back(), '\n');
    EXPECT_NE(result.err.find(call.named), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CliBadArguments,
    testing::Values(BadCall{{}, "no command"}, BadCall{{"calendar"}, "calendar"}, BadCall{{"terms"}, "YEAR"},
                    BadCall{{"cal\nendar"}, "'cal\\nendar'"}, BadCall{{"month", "2024-\x1b[31m"}, "\\x1b[31m"},
                    BadCall{{"terms", "99"}, "99"}, BadCall{{"terms", "10000"}, "10000"},
                    BadCall{{"terms", "twenty"}, "twenty"}, BadCall{{"months", "2024", "1"}, "LUNAR_YEAR"},
                    BadCall{{"months", "-2024"}, "-2024"}, BadCall{{"month", "2024-13"}, "2024-13"},
                    BadCall{{"month", "0099-12"}, "99"}, BadCall{{"days", "2024-01-02", "2024-01-01"}, "after"},
                    BadCall{{"days", "1000-01-01", "2000-01-02"}, "1000 years"},
                    BadCall{{"days", "2024-02-30", "2024-03-01"}, "2024-02-30"},
                    BadCall{{"days", "2024-01-01", "2024-1-x"}, "2024-1-x"}, BadCall{{"days", "2024-01-01"}, "FROM TO"},
                    BadCall{{"pillars", "2024-01-01"}, "2024-01-01"},
                    BadCall{{"pillars", "2024-01-01 24:00:00"}, "24:00:00"},
                    BadCall{{"solar", "2024", "3", "15", "leap"}, "no leap month 3"},
                    BadCall{{"solar", "2024", "1", "30"}, "1..29"}, BadCall{{"solar", "2024", "13", "1"}, "13"},
                    BadCall{{"solar", "2024", "1", "1", "maybe"}, "maybe"},
                    BadCall{{"solar", "2024", "1"}, "LUNAR_YEAR MONTH DAY"}, BadCall{{"solar", "50", "1", "1"}, "50"},
                    BadCall{{"cal", "2025-13"}, "2025-13"}, BadCall{{"cal", "0099-01"}, "99"},
                    BadCall{{"cal", "2025-02", "2025-03"}, "YYYY-MM"}, BadCall{{"ics"}, "YEAR"},
                    BadCall{{"ics", "2025-01"}, "2025-01"}, BadCall{{"ics", "10000"}, "10000"},
                    BadCall{{"ics", "2025", "--to"}, "--to"}, BadCall{{"ics", "2025", "--to", "2024"}, "before"},
                    BadCall{{"ics", "2025", "--to", "2026", "--to", "2027"}, "twice"},
                    BadCall{{"ics", "2025", "--months", "--months"}, "twice"},
                    BadCall{{"ics", "2025", "--holidays", "--to", "2026", "--holidays"}, "twice"},
                    BadCall{{"ics", "2025", "--to", "99"}, "99"}, BadCall{{"ics", "2025", "--weeks"}, "--weeks"}));

TEST(CliTerms, TwentyFourLinesInNumberOrder)
{
    const Outcome result = run({"terms", "2025"});
    ASSERT_EQ(result.code, 0);
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 24u);
    const std::vector<std::string> first = fieldsOf(lines[0]);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[1], "立春");
    EXPECT_EQ(first[2].substr(0, 15), "2025-02-03 22:1");  // 22:10:28 within a minute
    EXPECT_EQ(first[2].size(), 19u);
    EXPECT_EQ(fieldsOf(lines[22])[1], "小寒");
    EXPECT_EQ(fieldsOf(lines[22])[2].substr(0, 10), "2025-01-05");
    EXPECT_EQ(fieldsOf(lines[21])[2].substr(0, 10), "2025-12-21");
}

// The listing has the form of the independent list, so their lines must agree.
TEST(CliMonths, LinesOfALeapYearAgreeWithTheCheckList)
{
    const Outcome result = run({"months", "2023"});
    ASSERT_EQ(result.code, 0);
    EXPECT_EQ(result.out,
              "2023-01-22\t2023\t1\t0\t29\n"
              "2023-02-20\t2023\t2\t0\t30\n"
              "2023-03-22\t2023\t2\t1\t29\n"
              "2023-04-20\t2023\t3\t0\t29\n"
              "2023-05-19\t2023\t4\t0\t30\n"
              "2023-06-18\t2023\t5\t0\t30\n"
              "2023-07-18\t2023\t6\t0\t29\n"
              "2023-08-16\t2023\t7\t0\t30\n"
              "2023-09-15\t2023\t8\t0\t30\n"
              "2023-10-15\t2023\t9\t0\t29\n"
              "2023-11-13\t2023\t10\t0\t30\n"
              "2023-12-13\t2023\t11\t0\t29\n"
              "2024-01-11\t2023\t12\t0\t30\n");
}

std::string checkListLine(const reference::LunarMonth& month)
{
    return reference::dateText(month.firstDay) + '\t' + std::to_string(month.lunarYear) + '\t'
           + std::to_string(month.number) + '\t' + (month.isLeap ? "1" : "0") + '\t' + std::to_string(month.days)
           + '\n';
}

// Whether the calendar gets every month right is checked against the whole list
// in tests/lunarcal; the command adds only the choice of a lunar year's months
// and their lines, checked here on the years at both ends of the list.
TEST(CliMonths, YearsAtTheEndsOfTheCheckListAgree)
{
    const std::vector<reference::LunarMonth> months = reference::lunarMonths();
    ASSERT_EQ(months.size(), 2226u);
    for (const int lunarYear : {months.front().lunarYear, months.back().lunarYear}) {
        std::string expected;
        for (const reference::LunarMonth& month : months) {
            if (month.lunarYear == lunarYear) {
                expected += checkListLine(month);
            }
        }
        const std::string year = std::to_string(lunarYear);
        EXPECT_EQ(run({"months", year}).out, expected);
    }
}

TEST(CliPillars, TheHourFrom2300TakesTheNextDaysStem)
{
    EXPECT_EQ(run({"pillars", "2000-01-01 00:00:00"}).out, "己卯\t丙子\t戊午\t壬子\t兔\n");
    EXPECT_EQ(run({"pillars", "2000-01-01 22:59:59"}).out, "己卯\t丙子\t戊午\t癸亥\t兔\n");
    EXPECT_EQ(run({"pillars", "2000-01-01 23:00:00"}).out, "己卯\t丙子\t戊午\t甲子\t兔\n");
    EXPECT_EQ(run({"pillars", "1984-02-05 00:00"}).out, "甲子\t丙寅\t己巳\t甲子\t鼠\n");
}

TEST(CliSolar, ConvertsExistingLunarDates)
{
    EXPECT_EQ(run({"solar", "2024", "1", "1"}).out, "2024-02-10\n");
    EXPECT_EQ(run({"solar", "2023", "2", "1", "leap"}).out, "2023-03-22\n");
    EXPECT_EQ(run({"solar", "2023", "2", "1", "1"}).out, "2023-03-22\n");
    EXPECT_EQ(run({"solar", "2023", "2", "1", "0"}).out, "2023-02-20\n");
    EXPECT_EQ(run({"solar", "2033", "11", "29", "leap"}).out, "2034-01-19\n");
}

// The answer is the same on both sides of the window's lunar years 1881..2060
// and past 9999-12-31.
TEST(CliSolar, ConvertsOnBothSidesOfTheWindowsLunarYears)
{
    EXPECT_EQ(run({"solar", "1850", "1", "1"}).out, "1850-02-12\n");
    EXPECT_EQ(run({"solar", "1880", "12", "30"}).out, "1881-01-29\n");
    EXPECT_EQ(run({"solar", "1881", "1", "1"}).out, "1881-01-30\n");
    EXPECT_EQ(run({"solar", "2060", "12", "29"}).out, "2061-01-20\n");
    EXPECT_EQ(run({"solar", "2061", "1", "1"}).out, "2061-01-21\n");
    EXPECT_EQ(run({"solar", "2100", "1", "1"}).out, "2100-02-09\n");
    EXPECT_EQ(run({"solar", "9999", "12", "29"}).out, "10000-01-27\n");
}

TEST(CliDays, HeaderAndOneLinePerDayWithTheLunarFieldsOfTheService)
{
    const Outcome result = run({"days", "2024-02-03", "2024-02-10"});
    ASSERT_EQ(result.code, 0);
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0],
              "date\tlunar_year\tlunar_month\tlunar_day\tleap\tyear_pillar\tmonth_pillar\tday_pillar\tzodiac\t"
              "solar_term\tcell_text\tofficer\tmansion\tera");
    // 立春 (16:27) opens the 寅 month on the 4th, which repeats the officer
    // 成; 2024-02-08, a Thursday, is 角. No reign era names a day after 1949.
    EXPECT_EQ(lines[1], "2024-02-03\t2023\t12\t24\t0\t癸卯\t乙丑\t丁酉\t兔\t\t廿四\t成\t柳\t");
    EXPECT_EQ(lines[2], "2024-02-04\t2023\t12\t25\t0\t癸卯\t乙丑\t戊戌\t兔\t立春\t立春\t成\t星\t");
    EXPECT_EQ(lines[5], "2024-02-07\t2023\t12\t28\t0\t甲辰\t丙寅\t辛丑\t龙\t\t廿八\t闭\t轸\t");
    EXPECT_EQ(lines[6], "2024-02-08\t2023\t12\t29\t0\t甲辰\t丙寅\t壬寅\t龙\t\t廿九\t建\t角\t");
    EXPECT_EQ(lines[8], "2024-02-10\t2024\t1\t1\t0\t甲辰\t丙寅\t甲辰\t龙\t\t春节\t满\t氐\t");
    for (const std::string& line : lines) {
        EXPECT_EQ(fieldsOf(line).size(), 14u) << line;
    }
}

// The day before the window's first lunar text has its cell text from the service.
TEST(CliDays, CellTextBeforeTheWindowsYearsComesFromTheService)
{
    const std::vector<std::string> lines = linesOf(run({"days", "1881-01-29", "1881-01-30"}).out);
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> before = fieldsOf(lines[1]);
    ASSERT_EQ(before.size(), 14u);
    EXPECT_EQ(before[1], "1880");
    EXPECT_EQ(before[2], "12");
    EXPECT_EQ(before[7], "癸亥");
    EXPECT_EQ(before[10], "除夕");
    EXPECT_EQ(before[11], "开");  // 亥 in the 丑 month
    EXPECT_EQ(before[12], "女");  // 43435 days before 2000-01-01 (胃)
    EXPECT_EQ(before[13], "清光绪六年十二月三十");
    EXPECT_EQ(fieldsOf(lines[2])[10], "春节");
}

// The officer and the mansion are given for every year: 0100-01-01 has the
// day pillar of 2000-01-01 (戊午, 693960 days, whole 60-day cycles, earlier)
// in the 子 month, and 2921939 days after 2000-01-01 (胃) 9999-12-31 is 娄.
TEST(CliDays, OfficerAndMansionAtBothEndsOfTheYears)
{
    const std::vector<std::string> first = fieldsOf(linesOf(run({"days", "0100-01-01", "0100-01-01"}).out).at(1));
    ASSERT_EQ(first.size(), 14u);
    EXPECT_EQ(first[7], "戊午");
    EXPECT_EQ(first[11], "破");
    EXPECT_EQ(first[12], "牛");
    const std::vector<std::string> last = fieldsOf(linesOf(run({"days", "9999-12-31", "9999-12-31"}).out).at(1));
    ASSERT_EQ(last.size(), 14u);
    EXPECT_FALSE(last[11].empty());
    EXPECT_EQ(last[12], "娄");
}

TEST(CliMonth, GridOfSundayFirstWeeksWithCellTexts)
{
    const Outcome result = run({"month", "2024-02"});
    ASSERT_EQ(result.code, 0);
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 11u);  // the weekday line, then two lines for each of five weeks
    EXPECT_EQ(lines[0], "日\t一\t二\t三\t四\t五\t六");
    EXPECT_EQ(lines[1], "\t\t\t\t1\t2\t3");
    EXPECT_EQ(lines[2], "\t\t\t\t廿二\t廿三\t廿四");
    EXPECT_EQ(lines[3], "4\t5\t6\t7\t8\t9\t10");
    EXPECT_EQ(lines[4], "立春\t廿六\t廿七\t廿八\t廿九\t除夕\t春节");
    EXPECT_EQ(lines[9], "25\t26\t27\t28\t29\t\t");
}

// main() wiring: the real program gives the exit codes.
TEST(CliProgram, ExitCodes)
{
    const std::string program = VARNADEL_CLI_PATH;
    EXPECT_EQ(std::system((program + " --help >/dev/null").c_str()), 0);
    const int bad = std::system((program + " terms 99 >/dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(bad));
    EXPECT_EQ(WEXITSTATUS(bad), 2);
}

}  // namespace
