// varnadel as a process where things are missing: no display for its
// window, no room or no reader for its help. Each gives one line on standard
// error and exit code 1, never a crash and never a success.

#include "child_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string program = VARNADEL_PROGRAM;

TEST(ProgramProcess, WithoutADisplayOneLineNamesWhatWorksWithoutOne)
{
    // child_process takes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM away;
    // the second run names a display where no server listens.
    for (const std::vector<std::string>& environment :
         {std::vector<std::string>{}, std::vector<std::string>{"DISPLAY=:7913"}}) {
        ChildRun run;
        run.arguments = {program};
        run.environment = environment;
        const ChildResult result = runChild(run);
        EXPECT_EQ(result.signal, 0) << "no abort";
        EXPECT_EQ(result.exitCode, 1);
        const std::vector<std::string> lines = linesOf(result.errors);
        ASSERT_EQ(lines.size(), 1U) << result.errors;
        EXPECT_TRUE(lines[0].starts_with("varnadel: no display")) << lines[0];
        EXPECT_NE(lines[0].find("varnadel --pdf"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("varnadel-cli cal"), std::string::npos) << lines[0];
    }
}

TEST(ProgramProcess, HelpThatCannotBeWrittenExitsWithOneAndOneLine)
{
    struct FailingOutput {
        StandardOutput output;
        const char* cause;
    };
    for (const FailingOutput& failing : {FailingOutput{StandardOutput::DevFull, "No space left on device"},
                                         FailingOutput{StandardOutput::Closed, "Bad file descriptor"},
                                         FailingOutput{StandardOutput::BrokenPipe, "Broken pipe"}}) {
        ChildRun run;
        run.arguments = {program, "--help"};
        run.output = failing.output;
        const ChildResult result = runChild(run);
        EXPECT_EQ(result.exitCode, 1) << failing.cause;
        EXPECT_EQ(result.errors, std::string("varnadel: cannot write the output: ") + failing.cause + '\n');
    }
}

} // namespace
