#pragma once

// A private X display for the tray suites: Xvfb on a display number it finds
// free, and the programs (a tray) a test starts on it, each ended with its
// owner.

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// A program this process started, ended when the tests are done.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { stop(); }

    // Ends the program and waits for it to be gone.
    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
    }

    // Starts `arguments`, its output and errors thrown away, with `actions`
    // applied in the child; false when it cannot be started.
    bool start(const std::vector<std::string>& arguments, posix_spawn_file_actions_t& actions)
    {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        return posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    }

    bool start(const std::vector<std::string>& arguments)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const bool started = start(arguments, actions);
        posix_spawn_file_actions_destroy(&actions);
        return started;
    }

private:
    pid_t pid_ = 0;
};

// Starts Xvfb on a display it finds free; returns the display's name.
inline std::optional<std::string> startXServer(ChildProcess& server)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const bool started = server.start(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x600x24", "-nolisten", "tcp"},
        actions);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string number;
    char c = 0;
    while (started && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        return std::nullopt;
    }
    return ":" + number;
}

// Starts Xvfb and makes it the display of this process's Qt (the X platform,
// without a session bus, so that Qt docks its icon into the X tray itself,
// as it does on a desktop without a status-notifier host). Returns the
// display's name.
inline std::optional<std::string> openPrivateDisplay(ChildProcess& server)
{
    const std::optional<std::string> display = startXServer(server);
    if (display) {
        setenv("DISPLAY", display->c_str(), 1);
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    return display;
}

// trayer, Debian's small X tray, along the top of the display.
inline bool startTray(ChildProcess& tray)
{
    return tray.start({"trayer", "--edge", "top", "--align", "right", "--height", "32", "--widthtype", "request"});
}
