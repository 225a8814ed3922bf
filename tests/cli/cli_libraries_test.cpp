// Status bars and scripts start varnadel-cli once a minute or once a line:
// every command but those of iCalendar files (ics, remember, upcoming) loads
// no library at all, being linked statically (in the sanitizer build nothing
// beyond the C and C++ run-times and libm), as the dynamic loader itself
// reports of a real run (LD_DEBUG=libs). Those run a program of their
// own, the only one that loads libical and ICU.

#include "program_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string program = VARNADEL_CLI_PATH;

// A good call of every command; --help names them all.
const std::map<std::string, std::string> goodCalls{
    {"--help", ""},
    {"cal", "2024-02"},
    {"ics", "2024 --months"},
    {"month", "2024-02"},
    {"days", "2024-02-01 2024-02-03"},
    {"terms", "2024"},
    {"months", "2024"},
    {"pillars", "'2024-02-10 10:30:00'"},
    {"solar", "2023 2 1 leap"},
    {"today", "--date 2024-02-10"},
    {"workday", "2024-02-08"},
    {"holidays", "2024"},
    {"remember", "list"},
    {"upcoming", "--days 400"},
    {"find", "嫁娶 --from 2025-01-01 --to 2025-03-31"},
    {"era", "光绪三年五月初五"},
};

const std::set<std::string> icalendarCommands{"ics", "remember", "upcoming"};

std::set<std::string> commandsInHelp()
{
    std::set<std::string> names{"--help"};
    std::istringstream help(outputOfCommand(program + " --help"));
    const std::regex commandLine("^  ([a-z]+)( .*)?$");
    std::smatch match;
    for (std::string line; std::getline(help, line);) {
        if (std::regex_match(line, match, commandLine))
            names.insert(match[1]);
    }
    return names;
}

// The file names of every shared object the loader initialised, in the
// process and in any program it ran.
std::set<std::string> librariesLoadedBy(const std::string& command, const std::string& arguments)
{
    const std::string output =
        outputOfCommand("LD_DEBUG=libs XDG_DATA_HOME=" VARNADEL_REMEMBERED_FIXTURE " " + program + " " + command + " " +
                        arguments + " 2>&1 >/dev/null");
    std::set<std::string> libraries;
    const std::regex initialised("calling init: (?:.*/)?([^/\\s]+)");
    for (std::sregex_iterator it(output.begin(), output.end(), initialised), end; it != end; ++it)
        libraries.insert((*it)[1]);
    return libraries;
}

bool isRunTimeOrLibm(const std::string& library)
{
    static const std::regex allowed(
#ifdef VARNADEL_SANITIZED
        "(libasan|libubsan)\\.so\\.[0-9]+|"
#endif
        "(ld-linux-x86-64|ld-linux-aarch64|ld-linux|libc|libm|libstdc\\+\\+|libgcc_s)\\.so\\.[0-9]+");
    return std::regex_match(library, allowed);
}

TEST(CliLibraries, EveryCommandOfTheHelpHasAGoodCallHere)
{
    for (const std::string& command : commandsInHelp())
        EXPECT_TRUE(goodCalls.contains(command)) << command << " is new: give it a call above";
}

TEST(CliLibraries, CommandsButThoseOfICalendarFilesLoadOnlyTheRunTimesAndLibm)
{
    for (const auto& [command, arguments] : goodCalls) {
        if (icalendarCommands.contains(command))
            continue;
        SCOPED_TRACE(command);
        const std::set<std::string> libraries = librariesLoadedBy(command, arguments);
#ifdef VARNADEL_SANITIZED
        EXPECT_TRUE(libraries.contains("libc.so.6")) << "the loader said nothing";
#else
        EXPECT_TRUE(libraries.empty()) << "linked statically, it loads no library";
#endif
        for (const std::string& library : libraries)
            EXPECT_TRUE(isRunTimeOrLibm(library)) << library;
    }
}

TEST(CliLibraries, TheCommandsOfICalendarFilesRunTheProgramThatLoadsLibical)
{
    for (const std::string& command : icalendarCommands)
        EXPECT_TRUE(librariesLoadedBy(command, goodCalls.at(command)).contains("libical.so.3")) << command;
}

// A varnadel-cli moved away from its ics program names the program it could
// not run, and fails.
TEST(CliLibraries, IcsWithoutItsProgramFailsWithAReason)
{
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "cli-without-ics";
    std::filesystem::create_directories(folder);
    const std::filesystem::path moved = folder / "varnadel-cli";
    std::filesystem::copy_file(program, moved, std::filesystem::copy_options::overwrite_existing);
    const std::string command = moved.string() + " ics 2024 2>&1 >/dev/null; echo \"exit $?\"";
    const std::string output = outputOfCommand(command);
    EXPECT_NE(output.find("varnadel-cli: cannot run "), std::string::npos) << output;
    EXPECT_NE(output.find("varnadel-cli-ics: No such file or directory"), std::string::npos) << output;
    EXPECT_NE(output.find("exit 1"), std::string::npos) << output;
    std::filesystem::remove_all(folder);
}

} // namespace
