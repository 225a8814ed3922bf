#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <grp.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string_view nameOf(std::string_view entry)
{
    return entry.substr(0, entry.find('='));
}

// A variable the run sets, or one that would give the program a display.
bool isReplaced(std::string_view entry, const std::vector<std::string>& added)
{
    const std::string_view name = nameOf(entry);
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM")
        return true;
    return std::any_of(added.begin(), added.end(),
                       [name](const std::string& set) { return nameOf(set) == name; });
}

std::vector<std::string> childEnvironment(const std::vector<std::string>& added)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!isReplaced(*entry, added))
            entries.emplace_back(*entry);
    }
    entries.insert(entries.end(), added.begin(), added.end());
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string readToEnd(int descriptor)
{
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return text;
}

// Descriptor 1 as the run asks; -1 for Closed. `captured` receives the read
// end of a captured output's pipe.
int outputDescriptor(StandardOutput output, int& captured)
{
    int ends[2] = {-1, -1};
    switch (output) {
    case StandardOutput::Captured:
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return -1;
        captured = ends[0];
        return ends[1];
    case StandardOutput::DevFull:
        return ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    case StandardOutput::BrokenPipe:
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return -1;
        ::close(ends[0]);
        return ends[1];
    case StandardOutput::Closed:
        return -1;
    }
    return -1;
}

bool setsVariable(const ChildRun& run, std::string_view name)
{
    return std::any_of(run.environment.begin(), run.environment.end(),
                       [name](const std::string& entry) { return nameOf(entry) == name; });
}

// What the run's program gets for a variable: the run's own value, else the
// test's; none when neither sets it.
std::optional<std::string> valueFor(const ChildRun& run, std::string_view name)
{
    const auto set = std::find_if(run.environment.rbegin(), run.environment.rend(),
                                  [name](const std::string& entry) { return nameOf(entry) == name; });
    if (set != run.environment.rend())
        return set->substr(std::min(set->size(), name.size() + 1));
    if (const char* own = std::getenv(std::string{name}.c_str()))
        return own;
    return std::nullopt;
}

void setVariable(ChildRun& run, std::string_view name, const std::string& value)
{
    std::erase_if(run.environment, [name](const std::string& entry) { return nameOf(entry) == name; });
    run.environment.push_back(std::string{name} + "=" + value);
}

// Seconds since the epoch at a moment of the run's time zone, as date(1)
// counts them, whatever the year's digits.
std::string secondsAt(const ChildRun& run, const std::string& moment)
{
    ChildRun count;
    count.arguments = {"/bin/date", "--date", moment, "+%s"};
    if (const std::optional<std::string> zone = valueFor(run, "TZ"))
        count.environment = {"TZ=" + *zone};
    const ChildResult counted = runChild(count);
    const std::vector<std::string> lines = linesOf(counted.output);
    if (counted.exitCode != 0 || lines.size() != 1) {
        ADD_FAILURE() << "date(1) could not count " << moment << ": " << counted.errors;
        return {};
    }
    return lines[0];
}

// libfaketime names a semaphore and a shared memory after the process id of
// the program it is loaded into, and removes them when that program calls
// exit. A program killed, or one that hands its process to another by exec
// (varnadel-cli to its ics program, where it is linked dynamically), leaves
// them behind, and a later program given the same id would meet them.
void removeClockNames(pid_t program)
{
    const std::string id = std::to_string(program);
    ::sem_unlink(("/faketime_sem_" + id).c_str());
    ::shm_unlink(("/faketime_shm_" + id).c_str());
}

[[noreturn]] void startProgram(const ChildRun& run, int output, int errors, char** argv, char** envp)
{
    if (output >= 0)
        ::dup2(output, STDOUT_FILENO);
    else
        ::close(STDOUT_FILENO);
    ::dup2(errors, STDERR_FILENO);
    ::signal(SIGPIPE, run.output == StandardOutput::BrokenPipe ? SIG_IGN : SIG_DFL);
    if (!run.workingFolder.empty() && ::chdir(run.workingFolder.c_str()) != 0)
        ::_exit(126);
    if (run.beforeStart)
        run.beforeStart();
    ::execve(argv[0], argv, envp);
    ::_exit(127);
}

} // namespace

ChildResult runChild(const ChildRun& run)
{
    std::vector<std::string> arguments = run.arguments;
    std::vector<std::string> environment = childEnvironment(run.environment);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);

    int captured = -1;
    const int output = outputDescriptor(run.output, captured);
    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0)
        startProgram(run, output, errorPipe[1], argv.data(), envp.data());
    if (output >= 0)
        ::close(output);
    ::close(errorPipe[1]);
    if (child < 0) {
        ADD_FAILURE() << "no process: " << std::strerror(errno);
        for (const int descriptor : {captured, errorPipe[0]})
            ::close(descriptor);
        return {};
    }

    ChildResult result;
    if (captured >= 0)
        result.output = readToEnd(captured);
    result.errors = readToEnd(errorPipe[0]);
    // Left unreaped until the clock's names are gone, the ended program keeps
    // its id from any other process that would make them anew meanwhile.
    siginfo_t ended{};
    while (::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    if (setsVariable(run, "FAKETIME"))
        removeClockNames(child);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

void fixClock(ChildRun& run, const std::string& moment)
{
    // The library itself, not the faketime program: that program names a
    // semaphore after its own process id and stops when a program killed
    // earlier under the same id left the name behind.
    const std::optional<std::string> preloaded = valueFor(run, "LD_PRELOAD");
    setVariable(run, "LD_PRELOAD",
                (preloaded && !preloaded->empty() ? *preloaded + ":" : std::string{}) + VARNADEL_LIBFAKETIME);
    // '@' starts the clock at the moment and lets it run. The library reads
    // the moment with strptime, whose %Y takes four digits at most: a later
    // year goes as seconds since the epoch. The format is always named, so
    // that one in the test's own environment cannot change the reading.
    if (moment.find('-') <= 4) {
        setVariable(run, "FAKETIME_FMT", "%Y-%m-%d %H:%M:%S");
        setVariable(run, "FAKETIME", "@" + moment);
    } else {
        const std::string seconds = secondsAt(run, moment);
        setVariable(run, "FAKETIME_FMT", "%s");
        setVariable(run, "FAKETIME", "@" + seconds);
    }
    // The preloaded library goes before the sanitizer's runtime in the
    // sanitizer build; the sanitizer is told that this is wanted.
    setVariable(run, "ASAN_OPTIONS",
                valueFor(run, "ASAN_OPTIONS").value_or("") + ":verify_asan_link_order=0");
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

std::string answerOfForkedCall(const std::function<std::string()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string answer = work();
        static_cast<void>(::write(channel[1], answer.data(), answer.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    const std::string answer = child < 0 ? "no child" : readToEnd(channel[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "ended by signal " + std::to_string(WTERMSIG(status));
    return answer;
}

bool becomeNobody()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobodyGroup) == 0 && ::setuid(nobodyUser) == 0;
}
