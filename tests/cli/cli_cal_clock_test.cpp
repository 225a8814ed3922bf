// varnadel-cli cal without a month shows the month of the machine's clock;
// a clock outside the years 100..9999 reads as the nearest end of the range
// as a whole (faketime sets the clock, for the same main linked dynamically).

#include "child_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ClockMonth {
    const char* clock;
    const char* title; // the month in the first line
};

TEST(CliCalClock, AClockOutsideTheRangeShowsTheMonthAtItsNearestEnd)
{
    const std::vector<ClockMonth> cases{
        {"0099-12-31 12:00:00", "100年1月"},
        {"10000-06-15 12:00:00", "9999年12月"},
        {"2024-02-10 12:00:00", "2024年2月"},
    };
    for (const ClockMonth& clockMonth : cases) {
        ChildRun run;
        run.arguments = {VARNADEL_CLI_DYNAMIC_PATH, "cal"};
        fixClock(run, clockMonth.clock);
        const ChildResult result = runChild(run);
        ASSERT_EQ(result.exitCode, 0) << clockMonth.clock << result.errors;
        const std::vector<std::string> lines = linesOf(result.output);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines[0].find(clockMonth.title), std::string::npos) << clockMonth.clock << ": " << lines[0];
    }
}

} // namespace
