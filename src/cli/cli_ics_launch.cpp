// `varnadel-cli ics ARGUMENTS` runs `varnadel-cli-ics ics ARGUMENTS`: the same
// program with the real runIcs, which alone links libical (and with it ICU's
// 30 MB), so that every other command starts with the C and C++ run-times
// alone, as a status bar calling it once a minute wants. `remember` and
// `upcoming`, which read iCalendar files, run there the same way. The program lies at a
// fixed place beside varnadel-cli, in the build tree as in an installation
// (VARNADEL_ICS_PROGRAM, relative to the folder of varnadel-cli).

#include "cli_command.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

constexpr int exitCannotRun = 1;

std::filesystem::path icsProgram()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path() / VARNADEL_ICS_PROGRAM;
}

} // namespace

namespace {

// Runs the program that links libical with `command` and its arguments in
// place of this process; returns only when it cannot be run.
int runInIcalProgram(std::string_view command, Arguments arguments, std::ostream& out, std::ostream& err)
{
    const std::string program = icsProgram().lexically_normal().string();
    std::vector<std::string> words{program, std::string{command}};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    out.flush();
    err.flush();
    execv(program.c_str(), argv.data());
    err << "varnadel-cli: cannot run " << program << ": " << std::strerror(errno) << '\n';
    return exitCannotRun;
}

} // namespace

int runIcs(Arguments arguments, std::ostream& out, std::ostream& err)
{
    return runInIcalProgram("ics", arguments, out, err);
}

int runRemember(Arguments arguments, std::ostream& out, std::ostream& err)
{
    return runInIcalProgram("remember", arguments, out, err);
}

int runUpcoming(Arguments arguments, std::ostream& out, std::ostream& err)
{
    return runInIcalProgram("upcoming", arguments, out, err);
}
