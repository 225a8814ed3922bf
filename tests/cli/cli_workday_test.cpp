#include "cli_call.h"
#include "child_process.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct WorkdayCase {
    std::string_view argument;
    int code;
};

void PrintTo(const WorkdayCase& call, std::ostream* out)
{
    *out << "workday " << call.argument;
}

class CliWorkday : public testing::TestWithParam<WorkdayCase> { };

TEST_P(CliWorkday, ExitCodeAloneAnswers)
{
    const Outcome result = run({"workday", GetParam().argument});
    EXPECT_EQ(result.code, GetParam().code);
    EXPECT_TRUE(result.out.empty());
    EXPECT_TRUE(result.err.empty()) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Days, CliWorkday,
                         testing::Values(WorkdayCase{"2026-02-14", 0}, // a Saturday made a workday (春节)
                                         WorkdayCase{"2026-09-20", 0}, // a Sunday made a workday (国庆节)
                                         WorkdayCase{"2026-03-09", 0}, // an ordinary Monday
                                         WorkdayCase{"2026-10-01", 1}, // a Thursday off (国庆节)
                                         WorkdayCase{"2026-02-16", 1}, // a Monday off (春节)
                                         WorkdayCase{"2026-03-07", 1}, // an ordinary Saturday
                                         WorkdayCase{"2004-01-01", 1}, // the first year known
                                         WorkdayCase{"2026-12-31", 0})); // the last day known

TEST(CliWorkdayNotCovered, OneLineNamingTheYearAndExitCodeThree)
{
    for (const std::string_view date : {"2027-01-04", "2003-12-31", "1900-03-01"}) {
        const Outcome result = run({"workday", date});
        EXPECT_EQ(result.code, 3) << date;
        EXPECT_TRUE(result.out.empty());
        const std::string& message = result.err;
        EXPECT_NE(message.find(std::string{date.substr(0, 4)}), std::string::npos) << message;
        EXPECT_NE(message.find("2004..2026"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    }
}

TEST(CliWorkdayBadInput, ExitCodeTwo)
{
    const std::vector<std::vector<std::string_view>> calls{
        {"workday", "2026-02-30"}, {"workday", "2026-13-01"},
        {"workday", "tomorrow"},   {"workday", "2026-10-01", "2026-10-02"},
        {"workday", "0099-12-31"}, {"workday", ""},
        {"workday", "--local", "2026-10-01"}, {"workday", "--locale"}};
    for (const std::vector<std::string_view>& arguments : calls) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.code, 2) << arguments[1];
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
}

// Without a date the schedule's own day counts, today in China (UTC+8); with
// --local the machine's. The clock is fixed by a preloaded libfaketime on a
// machine in UTC, for the same main linked dynamically.
struct ClockCase {
    const char* utcClock;
    int chinaCode; // workday
    int localCode; // workday --local
};

TEST(CliWorkdayClock, TodayIsChinasDateUnlessLocalIsAsked)
{
    const std::vector<ClockCase> cases{
        {"2026-03-08 20:00:00", 0, 1}, // Sunday evening in UTC, Monday 04:00 in Beijing
        {"2026-03-06 18:00:00", 1, 0}, // Friday evening in UTC, Saturday 02:00 in Beijing
        {"2026-03-09 12:00:00", 0, 0}, // Monday in both
    };
    for (const ClockCase& clock : cases) {
        for (const bool local : {false, true}) {
            ChildRun call;
            call.arguments = {VARNADEL_CLI_DYNAMIC_PATH, "workday"};
            if (local)
                call.arguments.emplace_back("--local");
            call.environment = {"TZ=UTC"};
            fixClock(call, clock.utcClock);
            const ChildResult result = runChild(call);
            EXPECT_EQ(result.exitCode, local ? clock.localCode : clock.chinaCode)
                << clock.utcClock << (local ? " --local" : "") << result.errors;
        }
    }
}

} // namespace
