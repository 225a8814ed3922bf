#include "child_process.h"
#include "cli_call.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string program = VARNADEL_CLI_PATH;

TEST(CliHolidays, OneTabSeparatedLinePerDayOfTheYear)
{
    const Outcome result = run({"holidays", "2026"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines.front(), "2026-01-01\t休\t元旦");
    EXPECT_EQ(lines[3], "2026-01-04\t班\t元旦");
    EXPECT_EQ(lines.back(), "2026-10-10\t班\t国庆节");
}

TEST(CliHolidays, AYearNotCoveredIsOneLineAndExitCodeThree)
{
    const Outcome result = run({"holidays", "2003"});
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "varnadel-cli: no announcement of official holidays for 2003 (known: 2004..2026)\n");
}

TEST(CliHolidays, VerboseNamesTheSourceOnStandardError)
{
    const Outcome result = run({"holidays", "2004", "--verbose"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "varnadel-cli: 2004 from the built-in data\n");
    EXPECT_EQ(linesOf(result.out).front(), "2004-01-01\t休\t元旦");
}

TEST(CliHolidays, BadArgumentsExitTwo)
{
    for (const std::vector<std::string_view>& arguments :
         std::vector<std::vector<std::string_view>>{{"holidays"}, {"holidays", "next"}, {"holidays", "2026", "-v"},
                                                    {"holidays", "99"}, {"holidays", "--check"}}) {
        EXPECT_EQ(run(arguments).code, 2) << arguments.size();
    }
}

struct CheckCase {
    std::string file; // under tests/data/official_days, or the built-in data
    int code;
    std::string message;
};

TEST(CliHolidays, CheckAnswersWithTheFirstProblem)
{
    const std::string fixtures = std::string{VARNADEL_SOURCE_DIR} + "/tests/data/official_days/";
    const std::string builtIn = std::string{VARNADEL_SOURCE_DIR} + "/src/data/official_days/china-official-days.tsv";
    const std::vector<CheckCase> cases{
        {builtIn, 0, ""},
        {fixtures + "out-of-order.tsv", 1, fixtures + "out-of-order.tsv:4: 2026-10-01 is not after the day before it"},
        {fixtures + "unknown-mark.tsv", 1, fixtures + "unknown-mark.tsv:3: the day is neither 休 nor 班"},
        {fixtures + "absent.tsv", 1, fixtures + "absent.tsv: no such file"},
    };
    for (const CheckCase& check : cases) {
        const Outcome result = run({"holidays", "--check", check.file});
        EXPECT_EQ(result.code, check.code) << check.file;
        EXPECT_EQ(result.err, check.message.empty() ? "" : "varnadel-cli: " + check.message + "\n");
    }
    EXPECT_EQ(run({"holidays", "--check", builtIn}).out, builtIn + ": 2004..2026, 781 days listed\n");
}

// The user's file, where a user puts it, read by every command that knows
// the official days: a real program with its own environment.
class UserFile : public testing::Test {
protected:
    void write(const std::string& text) const { home_.write(name, text); }
    std::string file() const { return (home_.path() / name).string(); }

    ChildResult call(std::vector<std::string> arguments) const
    {
        ChildRun child;
        child.arguments = std::move(arguments);
        child.arguments.insert(child.arguments.begin(), program);
        child.environment = {"XDG_DATA_HOME=" + home_.path().string(), "XDG_CONFIG_DIRS=/nonexistent",
                             "XDG_DATA_DIRS=/nonexistent"};
        return runChild(child);
    }

private:
    const fs::path name = fs::path{"varnadel"} / "official-days.tsv";
    TemporaryFolder home_;
};

TEST_F(UserFile, AddsAYearForEveryCommand)
{
    write("years\t2027\t2027\n2027-02-06\t班\t春节\n2027-02-08\t休\t春节\n");
    const ChildResult listed = call({"holidays", "2027", "--verbose"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.output, "2027-02-06\t班\t春节\n2027-02-08\t休\t春节\n");
    EXPECT_EQ(listed.errors, "varnadel-cli: 2027 from " + file() + "\n");
    EXPECT_EQ(call({"workday", "2027-02-06"}).exitCode, 0); // a Saturday worked
    EXPECT_EQ(call({"workday", "2027-02-08"}).exitCode, 1); // a Monday off
    EXPECT_EQ(call({"workday", "2027-02-09"}).exitCode, 0);
    EXPECT_NE(call({"today", "--date", "2027-02-08"}).output.find("休"), std::string::npos);
    EXPECT_NE(call({"cal", "2027-02"}).output.find("班"), std::string::npos);
    EXPECT_EQ(call({"workday", "2028-01-03"}).errors,
              "varnadel-cli: no announcement of official holidays for 2028 (known: 2004..2027)\n");
}

TEST_F(UserFile, ReplacesAWholeYear)
{
    write("years\t2026\t2026\n2026-10-09\t休\t国庆节\n");
    EXPECT_EQ(call({"holidays", "2026"}).output, "2026-10-09\t休\t国庆节\n");
    EXPECT_EQ(call({"workday", "2026-10-01"}).exitCode, 0) << "no longer listed: an ordinary Thursday";
    EXPECT_EQ(call({"workday", "2026-10-09"}).exitCode, 1);
    EXPECT_EQ(call({"workday", "2025-10-01"}).exitCode, 1) << "the other years stay";
}

TEST_F(UserFile, ABadFileIsNamedOnceAndTheBuiltInDataAnswers)
{
    write("years\t2026\t2027\n2026-10-01\t休\t国庆节\n2027-01-01\t休\n");
    const ChildResult result = call({"workday", "2026-10-02"});
    EXPECT_EQ(result.exitCode, 1) << "the built-in 国庆节";
    EXPECT_EQ(result.errors, "varnadel-cli: " + file() +
                                 ":3: expected: the date (YYYY-MM-DD), a tab, 休 or 班, a tab, the holiday's name "
                                 "(the file is ignored)\n");
    EXPECT_EQ(call({"workday", "2027-01-01"}).exitCode, 3);
    const ChildResult listed = call({"holidays", "2026"});
    EXPECT_EQ(linesOf(listed.output).size(), 39u);
    EXPECT_EQ(linesOf(listed.errors).size(), 1u);
    EXPECT_EQ(call({"holidays", "--check", file()}).exitCode, 1);
}

} // namespace
