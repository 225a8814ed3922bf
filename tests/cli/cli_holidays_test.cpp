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

// A file that would be ignored exits 1 with its first problem; a file that
// would be used exits 0, with a warning when it replaces built-in years (the
// built-in data itself claims them all).
TEST(CliHolidays, CheckAnswersWithTheFirstProblem)
{
    const std::string fixtures = std::string{VARNADEL_SOURCE_DIR} + "/tests/data/official_days/";
    const std::string builtIn = std::string{VARNADEL_SOURCE_DIR} + "/src/data/official_days/china-official-days.tsv";
    const std::vector<CheckCase> cases{
        {builtIn, 0, builtIn + ":9: warning: replaces the built-in days of 2004..2026"},
        {fixtures + "replaces-built-in.tsv", 0,
         fixtures + "replaces-built-in.tsv:1: warning: replaces the built-in days of 2026"},
        {fixtures + "out-of-order.tsv", 1,
         fixtures + "out-of-order.tsv:4: 2026-10-01 is not after the day before it"},
        {fixtures + "unknown-mark.tsv", 1, fixtures + "unknown-mark.tsv:3: the day is neither 休 nor 班"},
        {fixtures + "claims-unlisted-year.tsv", 1,
         fixtures +
             "claims-unlisted-year.tsv:1: 2028 is on the years line, but no rest day of its 元旦 or 春节 is "
             "listed"},
        {fixtures + "control-in-name.tsv", 1,
         fixtures + "control-in-name.tsv:3: the holiday's name holds the control character U+001B"},
        {fixtures + "not-utf8-name.tsv", 1,
         fixtures + "not-utf8-name.tsv:3: the holiday's name is not UTF-8 text"},
        {fixtures + "absent.tsv", 1, fixtures + "absent.tsv: no such file"},
    };
    for (const CheckCase& check : cases) {
        const Outcome result = run({"holidays", "--check", check.file});
        EXPECT_EQ(result.code, check.code) << check.file;
        EXPECT_EQ(result.err, check.message.empty() ? "" : "varnadel-cli: " + check.message + "\n");
    }
    EXPECT_EQ(run({"holidays", "--check", builtIn}).out, builtIn + ": 2004..2026, 800 days listed\n");
    EXPECT_EQ(run({"holidays", "--check", fixtures + "replaces-built-in.tsv"}).out,
              fixtures + "replaces-built-in.tsv: 2026..2027, 2 days listed\n");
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

TEST_F(UserFile, ReplacesAWholeYearWithAWarning)
{
    write("years\t2026\t2026\n2026-01-01\t休\t元旦\n2026-10-09\t休\t国庆节\n");
    const ChildResult listed = call({"holidays", "2026"});
    EXPECT_EQ(listed.output, "2026-01-01\t休\t元旦\n2026-10-09\t休\t国庆节\n");
    EXPECT_EQ(listed.errors, "varnadel-cli: " + file() + ":1: warning: replaces the built-in days of 2026\n");
    EXPECT_EQ(call({"workday", "2026-10-01"}).exitCode, 0) << "no longer listed: an ordinary Thursday";
    EXPECT_EQ(call({"workday", "2026-10-09"}).exitCode, 1);
    EXPECT_EQ(call({"workday", "2025-10-01"}).exitCode, 1) << "the other years stay";
}

struct RefusedFile {
    std::string text;
    std::vector<std::string> arguments; // a command the file would have changed
    int code; // its answer without the file
    std::string problem; // after the file's name
    std::string more; // the command's own lines on standard error
    std::string leak; // bytes of the file that must not reach the output
};

// Files that every command once took: a years line claiming years it lists
// nothing for (National Day week answered "workday"; the built-in years were
// wiped), names that are no UTF-8 or drive the terminal. Each is named once
// and ignored whole.
TEST_F(UserFile, AFileClaimingMoreThanItHoldsIsIgnoredByEveryCommand)
{
    const std::vector<RefusedFile> cases{
        {"years\t2027\t2028\n2027-01-01\t休\t元旦\n",
         {"workday", "2028-10-02"},
         3,
         ":1: 2028 is on the years line, but no rest day of its 元旦 or 春节 is listed",
         "varnadel-cli: no announcement of official holidays for 2028 (known: 2004..2026)\n",
         ""},
        {"years\t2004\t2027\n2027-01-01\t休\t元旦\n",
         {"workday", "2024-10-01"},
         1,
         ":1: 2004 is on the years line, but no rest day of its 元旦 or 春节 is listed",
         "",
         ""},
        {"years\t2026\t2026\n2026-01-01\t休\t元旦\n2026-10-01\t休\t\x1b]0;title\x07国庆节\n",
         {"holidays", "2026"},
         0,
         ":3: the holiday's name holds the control character U+001B",
         "",
         "\x1b"},
        {"years\t2026\t2026\n2026-01-01\t休\t元旦\n2026-10-01\t休\t\xb9\xfa\xc7\xec\n",
         {"today", "--json", "--date", "2026-10-01"},
         0,
         ":3: the holiday's name is not UTF-8 text",
         "",
         "\xb9\xfa\xc7\xec"},
    };
    for (const RefusedFile& refused : cases) {
        write(refused.text);
        const ChildResult result = call(refused.arguments);
        EXPECT_EQ(result.exitCode, refused.code) << refused.problem;
        EXPECT_EQ(result.errors,
                  "varnadel-cli: " + file() + refused.problem + " (the file is ignored)\n" + refused.more);
        if (!refused.leak.empty()) {
            EXPECT_EQ(result.output.find(refused.leak), std::string::npos) << refused.problem;
        }
    }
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
