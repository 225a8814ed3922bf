#include "cli_run.h"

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
    const std::vector<std::string_view> arguments{"workday", GetParam().argument};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runCli(arguments, out, err), GetParam().code);
    EXPECT_TRUE(out.str().empty());
    EXPECT_TRUE(err.str().empty()) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Days, CliWorkday,
                         testing::Values(WorkdayCase{"2026-02-14", 0}, // a Saturday made a workday (春节)
                                         WorkdayCase{"2026-09-20", 0}, // a Sunday made a workday (国庆节)
                                         WorkdayCase{"2026-03-09", 0}, // an ordinary Monday
                                         WorkdayCase{"2026-10-01", 1}, // a Thursday off (国庆节)
                                         WorkdayCase{"2026-02-16", 1}, // a Monday off (春节)
                                         WorkdayCase{"2026-03-07", 1}, // an ordinary Saturday
                                         WorkdayCase{"2011-01-01", 1}, // the first year known
                                         WorkdayCase{"2026-12-31", 0})); // the last day known

TEST(CliWorkdayNotCovered, OneLineNamingTheYearAndExitCodeThree)
{
    for (const std::string_view date : {"2027-01-04", "2010-12-31", "1900-03-01"}) {
        const std::vector<std::string_view> arguments{"workday", date};
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCli(arguments, out, err), 3) << date;
        EXPECT_TRUE(out.str().empty());
        const std::string message = err.str();
        EXPECT_NE(message.find(std::string{date.substr(0, 4)}), std::string::npos) << message;
        EXPECT_NE(message.find("2011..2026"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    }
}

TEST(CliWorkdayBadInput, ExitCodeTwo)
{
    const std::vector<std::vector<std::string_view>> calls{
        {"workday", "2026-02-30"}, {"workday", "2026-13-01"},
        {"workday", "tomorrow"},   {"workday", "2026-10-01", "2026-10-02"},
        {"workday", "0099-12-31"}, {"workday", ""}};
    for (const std::vector<std::string_view>& arguments : calls) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runCli(arguments, out, err), 2) << arguments[1];
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
    }
}

} // namespace
