#include "child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <grp.h>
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
    run.arguments.insert(run.arguments.begin(), {"/usr/bin/faketime", moment});
    // faketime's library goes before the sanitizer's runtime in the
    // sanitizer build; the sanitizer is told that this is wanted.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    run.environment.push_back(std::string("ASAN_OPTIONS=") + (sanitizerOptions ? sanitizerOptions : "") +
                              ":verify_asan_link_order=0");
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
