#include "child_process.h"
#include "cli_call.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::string_view everyField =
    "{date}|{weekday}|{lunar}|{ganzhi}|{animal}|{term}|{festival}|{holiday}|{holiday_name}|{next_term}|"
    "{days_to_next_term}";

struct TodayCase {
    std::string_view date;
    std::string_view fields; // everyField filled
};

void PrintTo(const TodayCase& day, std::ostream* out)
{
    *out << day.date;
}

class CliToday : public testing::TestWithParam<TodayCase> { };

TEST_P(CliToday, EveryFieldOfTheDay)
{
    const Outcome result = run({"today", "--date", GetParam().date, "--format", everyField});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, std::string{GetParam().fields} + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Days, CliToday,
    testing::Values(TodayCase{"2024-02-10", "2024-02-10|星期六|正月初一|甲辰|龙||春节|休|春节|雨水|9"},
                    // The first day of a leap month; the year is still 癸丑 until 春节.
                    TodayCase{"2033-12-22", "2033-12-22|星期四|闰冬月初一|癸丑|牛|||||小寒|14"},
                    TodayCase{"2026-10-01", "2026-10-01|星期四|八月廿一|丙午|马||国庆节|休|国庆节|寒露|7"},
                    // A Saturday worked for 春节, after 立春 but before the lunar new year.
                    TodayCase{"2026-02-14", "2026-02-14|星期六|腊月廿七|乙巳|蛇||情人节|班|春节|雨水|4"},
                    // The day after 惊蛰, as far from a term as days come.
                    TodayCase{"2026-03-06", "2026-03-06|星期五|正月十八|丙午|马|||||春分|14"},
                    TodayCase{"2026-03-05", "2026-03-05|星期四|正月十七|丙午|马|惊蛰||||春分|15"},
                    TodayCase{"2024-02-09", "2024-02-09|星期五|腊月三十|癸卯|兔||除夕|||雨水|10"},
                    // No announcement is known for 2027: no holiday field, never a guess.
                    TodayCase{"2027-10-01", "2027-10-01|星期五|九月初二|丁未|羊||国庆节|||寒露|7"},
                    // The day before 冬至, the last term of its year.
                    TodayCase{"2024-12-20", "2024-12-20|星期五|冬月二十|甲辰|龙|||||冬至|1"},
                    // 除夕 and 春节 at both ends of the window's lunar years.
                    TodayCase{"1881-01-29", "1881-01-29|星期六|腊月三十|庚辰|龙||除夕|||立春|5"},
                    TodayCase{"1881-01-30", "1881-01-30|星期日|正月初一|辛巳|蛇||春节|||立春|4"},
                    TodayCase{"2060-12-31", "2060-12-31|星期五|腊月初九|庚辰|龙|||||小寒|5"},
                    TodayCase{"2061-01-20", "2061-01-20|星期四|腊月廿九|庚辰|龙||除夕|||立春|14"},
                    TodayCase{"2061-01-21", "2061-01-21|星期五|正月初一|辛巳|蛇||春节|||立春|13"},
                    // The last day there is: no term comes after it.
                    TodayCase{"9999-12-31", "9999-12-31|星期五|腊月初二|己亥|猪|小寒|||||"}));

TEST(CliTodayLine, GregorianAndLunarDateFestivalHolidayAndNextTerm)
{
    const Outcome result = run({"today", "--date", "2024-02-10"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "2024-02-10 星期六 甲辰龙年正月初一 春节 休 距雨水9天\n");
    EXPECT_TRUE(result.err.empty());
}

struct CountdownCase {
    std::string_view date;
    std::string_view countdown; // "{next_holiday} {days_to_next_holiday}" filled
};

void PrintTo(const CountdownCase& day, std::ostream* out)
{
    *out << day.date;
}

class CliTodayCountdown : public testing::TestWithParam<CountdownCase> { };

TEST_P(CliTodayCountdown, NamesTheNextHolidayAndTheDaysToIt)
{
    const Outcome result =
        run({"today", "--date", GetParam().date, "--format", "{next_holiday} {days_to_next_holiday}"});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, std::string{GetParam().countdown} + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Days, CliTodayCountdown,
    testing::Values(CountdownCase{"2026-09-20", "中秋节 5"},
                    // 2027 is not announced: the law's 1 January.
                    CountdownCase{"2026-12-14", "元旦 18"},
                    // A day of a break counts to the next one.
                    CountdownCase{"2026-10-02", "元旦 91"},
                    // 端午节 2024, a Monday, began on the Saturday before it.
                    CountdownCase{"2024-06-07", "端午节 1"},
                    // No holiday after the calendar's end: both fields empty.
                    CountdownCase{"9999-12-31", " "}));

TEST(CliTodayJson, TheTooltipCountsToTheNextHolidayAndNamesAYearNotAnnounced)
{
    EXPECT_NE(run({"today", "--date", "2026-09-20", "--json"}).out.find("\\n距中秋节还有5天\\n下一节气"),
              std::string::npos);
    const std::string unannounced = run({"today", "--date", "2026-12-14", "--json"}).out;
    EXPECT_NE(unannounced.find("\\n距元旦还有18天\\n2027年放假安排尚未公布\\n"), std::string::npos)
        << unannounced;
}

TEST(CliTodayFormat, BracesDoubledAreLiteral)
{
    const Outcome result = run({"today", "--date", "2026-10-01", "--format", "{{{holiday}}} }}{{ plain"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "{休} }{ plain\n");
}

TEST(CliTodayJson, TextTooltipAndClassForWaybar)
{
    const Outcome result = run({"today", "--date", "2024-02-10", "--json"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out,
              "{\"text\":\"2024-02-10 星期六 甲辰龙年正月初一 春节 休 距雨水9天\","
              "\"tooltip\":\"2024-02-10 星期六\\n农历正月初一 甲辰龙年\\n春节\\n休：春节\\n"
              "距清明节还有54天\\n下一节气：雨水，还有9天\","
              "\"class\":\"rest-day\"}\n");
}

TEST(CliTodayJson, FormatTextIsEscaped)
{
    const Outcome result = run({"today", "--date", "2026-03-06", "--json", "--format", "\"{lunar}\"\\\t"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out.substr(0, result.out.find(",\"tooltip\"")),
              "{\"text\":\"\\\"正月十八\\\"\\\\\\u0009\"");
}

TEST(CliTodayJson, ClassNamesTheStrongestKindOfDay)
{
    const std::array<std::pair<std::string_view, std::string_view>, 5> days{{
        {"2026-10-01", "rest-day"},
        {"2026-02-14", "make-up-workday"},
        {"2026-02-17", "rest-day"}, // 春节 and 休: the holiday wins
        {"2027-02-06", "festival"}, // 春节 of a year without announcements
        {"2026-03-05", "solar-term"},
    }};
    for (const auto& [date, className] : days) {
        const Outcome result = run({"today", "--date", date, "--json"});
        EXPECT_NE(result.out.find("\"class\":\"" + std::string{className} + "\"}"), std::string::npos)
            << date << ": " << result.out;
    }
    EXPECT_NE(run({"today", "--date", "2026-03-06", "--json"}).out.find("\"ordinary-day\""),
              std::string::npos);
}

TEST(CliToday, AFormatOfAnyUtf8TextIsKept)
{
    const Outcome result = run({"today", "--date", "2024-02-10", "--json", "--format", "农历{lunar} 🌙"});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_NE(result.out.find("\"text\":\"农历正月初一 🌙\""), std::string::npos) << result.out;
}

struct BadToday {
    std::vector<std::string_view> arguments;
    std::string_view named; // a word the message must contain
};

void PrintTo(const BadToday& call, std::ostream* out)
{
    for (const std::string_view argument : call.arguments) {
        *out << argument << ' ';
    }
}

class CliTodayBad : public testing::TestWithParam<BadToday> { };

TEST_P(CliTodayBad, OneLineAndExitCodeTwo)
{
    std::vector<std::string_view> arguments{"today"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const Outcome result = run(arguments);
    EXPECT_EQ(result.code, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_NE(result.err.find(GetParam().named), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliTodayBad,
    testing::Values(BadToday{{"--format", "{lunar} {moon}"}, "{moon}"},
                    BadToday{{"--format", "{lunar"}, "'{'"}, BadToday{{"--format", "lunar}"}, "'}'"},
                    BadToday{{"--date", "2024-02-30"}, "2024-02-30"},
                    BadToday{{"--date", "0099-12-31"}, "99"}, BadToday{{"--date"}, "--date"},
                    BadToday{{"--json", "--json"}, "--json"}, BadToday{{"--week"}, "--week"},
                    BadToday{{"2024-02-10"}, "2024-02-10"},
                    // Not UTF-8: a stray byte, an overlong slash, a surrogate, a cut character.
                    BadToday{{"--json", "--format", "\xff{date}"}, "UTF-8"},
                    BadToday{{"--format", "\xc0\xaf{date}"}, "UTF-8"},
                    BadToday{{"--json", "--format", "{date}\xed\xa0\x80"}, "UTF-8"},
                    BadToday{{"--json", "--format", "{date}\xe6\x98"}, "UTF-8"}));

// The program reads the machine's local date, as the window does: under a
// fixed clock today is that clock's day, up to its last minute. The clock is
// fixed by a preloaded library, which reaches only a dynamically linked
// program: the same main as varnadel-cli's, in varnadel-cli-ics. An empty
// zone leaves the machine's.
std::string todayUnderClock(const std::string& zone, const std::string& moment,
                            std::vector<std::string> arguments)
{
    ChildRun call;
    call.arguments = {VARNADEL_CLI_DYNAMIC_PATH, "today"};
    call.arguments.insert(call.arguments.end(), arguments.begin(), arguments.end());
    if (!zone.empty())
        call.environment = {"TZ=" + zone};
    fixClock(call, moment);
    const ChildResult result = runChild(call);
    EXPECT_EQ(result.exitCode, 0) << moment << " " << result.errors;
    return result.output;
}

TEST(CliTodayClock, TodayIsTheLocalDateOfTheClock)
{
    EXPECT_EQ(todayUnderClock("Asia/Shanghai", "2024-02-10 00:00:05", {}),
              run({"today", "--date", "2024-02-10"}).out);
    EXPECT_EQ(todayUnderClock("Europe/Berlin", "2033-12-22 23:59:00", {"--format", "{date} {lunar}"}),
              "2033-12-22 闰冬月初一\n");
}

TEST(CliTodayClock, TheCountdownRunsFromTheClocksDay)
{
    EXPECT_EQ(todayUnderClock("Asia/Shanghai", "2026-12-14 23:59:00",
                              {"--format", "{next_holiday} {days_to_next_holiday}"}),
              "元旦 18\n");
}

// The JSON is read back by a JSON parser, as waybar reads it.
TEST(CliTodayClock, JsonParsesWithTheThreeKeys)
{
    const std::string json =
        todayUnderClock("", "2026-10-01 12:00:00", {"--json", "--format", "\"{holiday}\" {{x}}"});
    ChildRun parse;
    parse.arguments = {"/usr/bin/jq", "--raw-output", "--null-input", "--argjson", "today", json,
                       "$today | .text, .class, (.tooltip | split(\"\\n\") | length), (keys | join(\",\"))"};
    const ChildResult parsed = runChild(parse);
    EXPECT_EQ(parsed.exitCode, 0) << parsed.errors;
    // Seven lines: the date, the lunar date, 国庆节, 休：国庆节, 距元旦还有92天,
    // 2027年放假安排尚未公布 and the next term.
    EXPECT_EQ(parsed.output, "\"休\" {x}\nrest-day\n7\nclass,text,tooltip\n");
}

} // namespace
