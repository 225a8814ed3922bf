// The tray suite runs on a real X display with a real tray in it: a private
// Xvfb and trayer, Debian's packages that tools/install-deps installs,
// started here and stopped when the tests end.

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A program this process started, ended when the tests are done.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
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
std::optional<std::string> startXServer(ChildProcess& server)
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

// Waits for the tray to claim its place on the display.
bool trayAppears()
{
    return QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10'000);
}

} // namespace

int main(int argc, char** argv)
{
    ChildProcess server;
    const std::optional<std::string> display = startXServer(server);
    if (!display) {
        std::cerr << "Xvfb did not start: tools/install-deps installs it\n";
        return 1;
    }
    setenv("DISPLAY", display->c_str(), 1);
    // Without a session bus Qt docks its icon into the X tray itself, as it
    // does on a desktop without a status-notifier host.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("QT_QPA_PLATFORM", "xcb");

    ChildProcess tray;
    if (!tray.start(
            {"trayer", "--edge", "top", "--align", "right", "--height", "32", "--widthtype", "request"})) {
        std::cerr << "trayer did not start: tools/install-deps installs it\n";
        return 1;
    }
    int result = 1;
    {
        QApplication application(argc, argv);
        if (!trayAppears()) {
            std::cerr << "no tray appeared on " << *display << '\n';
            return 1;
        }
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
