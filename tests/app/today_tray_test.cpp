// Today's icon where the desktop has no tray (the offscreen platform has
// none); the suite tray_tests shows it in a real one.

#include "app/today_tray.h"
#include "ui/window_state.h"

#include <QSystemTrayIcon>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages.push_back(message.toStdString());
}

// The tray is made, to show its icon once a tray appears; until then it is
// neither seen nor heard.
TEST(TodayTrayWithoutATray, NothingIsShownAndNothingSaid)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    WindowState state;
    QWidget window;
    window.show();
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const TodayTray* const tray = startTodayTray(state, window);
    qInstallMessageHandler(previous);

    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(tray->icon().isVisible());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
