// The tray suite runs on a real X display with a real tray in it: a private
// Xvfb and trayer, Debian's packages that tools/install-deps installs,
// started here and stopped when the tests end.

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>

#include "x_test_display.h"

namespace {

// Waits for the tray to claim its place on the display.
bool trayAppears()
{
    return QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10'000);
}

} // namespace

int main(int argc, char** argv)
{
    ChildProcess server;
    const std::optional<std::string> display = openPrivateDisplay(server);
    if (!display) {
        std::cerr << "Xvfb did not start: tools/install-deps installs it\n";
        return 1;
    }

    ChildProcess tray;
    if (!startTray(tray)) {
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
