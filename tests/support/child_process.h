#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs a built program as a shell script would, in a process of its own,
// with its standard output sent where a test asks and its arguments passed
// as bytes (a file name need not be UTF-8). Never a display: DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are taken out of its environment.

enum class StandardOutput {
    Captured, // a pipe the test reads to the end
    DevFull, // /dev/full: every write fails with ENOSPC
    Closed, // descriptor 1 not open at all, as after >&-
    BrokenPipe, // a pipe no one reads, with SIGPIPE ignored: every write fails with EPIPE
};

struct ChildRun {
    std::vector<std::string> arguments; // arguments[0] is the program
    StandardOutput output = StandardOutput::Captured;
    std::string workingFolder; // empty: the test's own
    std::vector<std::string> environment; // NAME=value, set over the test's own
    // Runs in the child just before the program starts (setrlimit, signal):
    // only calls that are safe after fork in a threaded process.
    std::function<void()> beforeStart;
};

struct ChildResult {
    int exitCode = -1; // -1 when the program did not exit by itself
    int signal = 0; // the signal that ended it, or 0
    std::string output;
    std::string errors;
};

ChildResult runChild(const ChildRun& run);

// Makes the run start its program with its clock at `moment` ("YYYY-MM-DD
// HH:MM:SS" in the program's time zone, any year), running on from there:
// libfaketime preloaded into the program alone, which leaves nothing behind
// for a later run. A TZ of the run's own is set before this is called.
void fixClock(ChildRun& run, const std::string& moment);

// The lines of a text that ends each line with '\n'.
std::vector<std::string> linesOf(const std::string& text);

// Runs `work` in a forked copy of this process, for what the test process
// itself must not take on (a size limit, another user, the signals' default
// actions), and returns what `work` returned, or "ended by signal N".
std::string answerOfForkedCall(const std::function<std::string()>& work);

constexpr unsigned nobodyUser = 65534;
constexpr unsigned nobodyGroup = 65534;

// In a forked call: the process becomes the user nobody with the group
// nogroup and no others. False when it could not (not run as root).
bool becomeNobody();
