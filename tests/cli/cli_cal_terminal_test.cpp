// varnadel-cli cal as a process: escape codes when standard output is a
// terminal (a pseudo-terminal here), none through a pipe or with NO_COLOR.

#include "cli_cal.h"
#include "program_output.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const std::string program = VARNADEL_CLI_PATH;

// This process's environment without NO_COLOR, plus `extra` when given.
std::vector<std::string> environmentWith(const char* extra)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view{*variable}.rfind("NO_COLOR=", 0) != 0) {
            variables.emplace_back(*variable);
        }
    }
    if (extra != nullptr) {
        variables.emplace_back(extra);
    }
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

struct TerminalRun {
    int status = -1;
    std::string output;
};

// Runs varnadel-cli with `arguments` on a new pseudo-terminal and reads what
// it writes there until it closes.
TerminalRun runOnTerminal(std::vector<std::string> arguments, const char* extraVariable)
{
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<std::string> variables = environmentWith(extraVariable);
    std::vector<char*> envp = pointersTo(variables);

    TerminalRun run;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    if (child < 0) {
        ADD_FAILURE() << "forkpty failed: errno " << errno;
        return run;
    }
    std::array<char, 4096> buffer{};
    while (true) {
        const ssize_t got = read(terminal, buffer.data(), buffer.size());
        if (got > 0) {
            run.output.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break; // EIO once the child has closed the terminal
        }
    }
    close(terminal);
    waitpid(child, &run.status, 0);
    return run;
}

TEST(CalOnATerminal, ColouredWithTodayReversed)
{
    const TerminalRun run = runOnTerminal({"cal"}, nullptr);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_NE(run.output.find("\x1b[31m"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("7m"), std::string::npos) << "today is in this month: " << run.output;
}

TEST(CalOnATerminal, NoEscapeCodesWithNoColor)
{
    const TerminalRun run = runOnTerminal({"cal", "2025-02"}, "NO_COLOR=1");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_NE(run.output.find("元宵节"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
}

TEST(CalThroughAPipe, PlainTextEvenWithoutNoColor)
{
    const std::string output = outputOfCommand("env -u NO_COLOR " + program + " cal 2025-02");
    EXPECT_EQ(output, monthCalendarText({2025, 2}, {}));
}

} // namespace
