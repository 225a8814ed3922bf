// varnadel-cli months: the months as issued before 1929, and with
// --computed those of today's rules, which tools/issued-calendar compares.

#include "cli_call.h"

#include <gtest/gtest.h>

namespace {

// Lunar year 1880 as the Qing almanac issued it: month 10 began on
// 1880-11-03, a day after the new moon's civil day by today's rules.
TEST(CliMonths, IssuedMonthsUnlessComputedIsAsked)
{
    const Outcome issued = run({"months", "1880"});
    const Outcome computed = run({"months", "1880", "--computed"});
    ASSERT_EQ(issued.code, 0) << issued.err;
    ASSERT_EQ(computed.code, 0) << computed.err;
    EXPECT_NE(issued.out.find("1880-11-03\t1880\t10\t0\t29\n"), std::string::npos) << issued.out;
    EXPECT_NE(computed.out.find("1880-11-02\t1880\t10\t0\t30\n"), std::string::npos) << computed.out;
    EXPECT_EQ(computed.out.find("1880-11-03"), std::string::npos) << computed.out;
}

TEST(CliMonths, FromLunarYear1929BothAreTheSame)
{
    for (const std::string_view year : {"1929", "2024", "1367"}) {
        EXPECT_EQ(run({"months", year}).out, run({"months", year, "--computed"}).out) << year;
    }
}

TEST(CliMonths, AnOtherSecondArgumentIsBad)
{
    const Outcome result = run({"months", "1880", "--issued"});
    EXPECT_EQ(result.code, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("--computed"), std::string::npos) << result.err;
}

}  // namespace
