// Every varnadel-cli command run as a process with an output that cannot be
// written: /dev/full, a closed descriptor and a pipe whose reader has left
// (SIGPIPE ignored). None may report success: one line names the cause and
// the exit code is 1.

#include "child_process.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string program = VARNADEL_CLI_PATH;

struct CommandCall {
    std::vector<std::string> arguments;
    // workday answers with its exit code alone and prints nothing, so an
    // output it never uses cannot fail it.
    bool printsNothing = false;
};

// One call of every command that --help lists.
const std::vector<CommandCall> everyCommand{
    {{"--help"}},
    {{"cal", "2024-02"}},
    {{"ics", "2024", "--months", "--holidays"}},
    {{"month", "2024-02"}},
    {{"days", "2024-01-01", "2024-12-31"}},
    {{"terms", "2024"}},
    {{"months", "2024"}},
    {{"pillars", "2024-02-10 12:00:00"}},
    {{"solar", "2024", "1", "1"}},
    {{"today", "--date", "2024-10-01"}},
    {{"workday", "2024-10-01"}, true},
    {{"holidays", "2024"}},
    // A folder holding one remembered day, 元旦.
    {{"remember", "list"}},
    {{"upcoming", "--days", "400"}},
    {{"find", "嫁娶", "--from", "2025-01-01", "--to", "2025-12-31"}},
    {{"era", "1644-04-25"}},
};

struct FailingOutput {
    StandardOutput output;
    const char* cause;
};

const std::vector<FailingOutput> failingOutputs{
    {StandardOutput::DevFull, "No space left on device"},
    {StandardOutput::Closed, "Bad file descriptor"},
    {StandardOutput::BrokenPipe, "Broken pipe"},
};

ChildResult runCli(const CommandCall& call, StandardOutput output)
{
    ChildRun run;
    run.arguments = call.arguments;
    run.arguments.insert(run.arguments.begin(), program);
    run.output = output;
    run.environment = {"XDG_DATA_HOME=" VARNADEL_REMEMBERED_FIXTURE};
    return runChild(run);
}

std::string nameOf(const CommandCall& call)
{
    std::string name;
    for (const std::string& argument : call.arguments)
        name += argument + ' ';
    return name;
}

TEST(CliOutputFailure, EveryCommandExitsWithOneAndOneLineNamingTheCause)
{
    for (const CommandCall& call : everyCommand) {
        const ChildResult written = runCli(call, StandardOutput::Captured);
        ASSERT_EQ(written.errors, "") << nameOf(call);
        EXPECT_EQ(written.output.empty(), call.printsNothing) << nameOf(call);
        for (const FailingOutput& failing : failingOutputs) {
            const ChildResult result = runCli(call, failing.output);
            if (call.printsNothing) {
                EXPECT_EQ(result.exitCode, written.exitCode) << nameOf(call) << failing.cause;
                EXPECT_EQ(result.errors, "") << nameOf(call) << failing.cause;
                continue;
            }
            EXPECT_EQ(result.exitCode, 1) << nameOf(call) << failing.cause;
            EXPECT_EQ(result.errors, std::string("varnadel-cli: cannot write the output: ") + failing.cause + '\n')
                << nameOf(call);
        }
    }
}

TEST(CliOutputFailure, TheTableHoldsEveryCommandThatHelpLists)
{
    const ChildResult help = runCli({{"--help"}}, StandardOutput::Captured);
    std::set<std::string> listed;
    const std::regex commandLine("^  ([a-z]+)( |$)");
    for (const std::string& line : linesOf(help.output)) {
        std::smatch match;
        if (std::regex_search(line, match, commandLine))
            listed.insert(match[1]);
    }
    std::set<std::string> tested;
    for (const CommandCall& call : everyCommand)
        tested.insert(call.arguments.front());
    for (const std::string& command : listed)
        EXPECT_TRUE(tested.contains(command)) << command << " needs a row in everyCommand";
    EXPECT_GE(listed.size(), 8U);
}

TEST(CliOutputFailure, ABadArgumentStillExitsWithTwoWhenTheOutputIsClosed)
{
    const ChildResult result = runCli({{"days", "2024-13-01", "2024-12-31"}}, StandardOutput::Closed);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(linesOf(result.errors).size(), 1U) << result.errors;
}

} // namespace
