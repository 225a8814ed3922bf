// The tray that starts after the program, as a desktop's panel does when the
// program starts at login, and starts anew: a private Xvfb with no tray in
// it, and trayer (Debian's small X tray) started and stopped by the tests.
// Its menu, through the right click a user makes.

#include "app/day_clock.h"
#include "app/today_tray.h"
#include "docked_tray_icon.h"
#include "engine/date_time_parts.h"
#include "ui/window_state.h"
#include "x_test_display.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

namespace {

using namespace std::chrono_literals;

constexpr auto trayCheck = 100ms;

bool docked()
{
    const QWidget* const widget = dockedIconWidget();
    return widget != nullptr && widget->isVisible() && widget->width() > 8;
}

bool trayThere(bool wanted)
{
    return QTest::qWaitFor([wanted] { return QSystemTrayIcon::isSystemTrayAvailable() == wanted; }, 10'000);
}

class TrayStartedLater : public ::testing::Test {
protected:
    TrayStartedLater()
    {
        state.clock = [] { return makeDateTime(2026, 10, 1, 8, 0); };
        window.resize(200, 100);
        window.show();
    }
    ~TrayStartedLater() override
    {
        tray.stop();
        trayThere(false);
    }

    void startTheTray()
    {
        ASSERT_TRUE(startTray(tray)) << "trayer did not start: tools/install-deps installs it";
        ASSERT_TRUE(trayThere(true));
    }

    WindowState state;
    QWidget window;
    ChildProcess tray;
};

TEST_F(TrayStartedLater, TheIconAppearsWhenATrayStartsAndAgainWhenItStartsAnew)
{
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    // As the program starts it, with no tray on the display.
    new DayClock(state, window);
    const TodayTray* const today = startTodayTray(state, window);
    ASSERT_NE(today, nullptr);
    QTest::qWait(300);
    EXPECT_FALSE(today->icon().isVisible());
    EXPECT_FALSE(docked());

    startTheTray();
    ASSERT_TRUE(QTest::qWaitFor(docked, 10'000)) << "the icon came with the tray";
    EXPECT_TRUE(today->icon().toolTip().startsWith(QStringLiteral("2026-10-01")));

    tray.stop();
    ASSERT_TRUE(trayThere(false));
    QTest::qWait(300);
    startTheTray();
    EXPECT_TRUE(QTest::qWaitFor(docked, 10'000)) << "and again with the tray started anew";
    EXPECT_TRUE(today->icon().isVisible());
}

// A right click on the docked icon opens the menu; 显示万年历 brings the
// minimised window back, 退出 closes it (which ends the program).
TEST_F(TrayStartedLater, TheRightClickMenuShowsTheWindowOrCloses)
{
    startTheTray();
    const TodayTray today(window, trayCheck);
    ASSERT_TRUE(QTest::qWaitFor(docked, 5000));
    QStringList texts;
    for (const QAction* action : today.menu().actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("显示万年历"), QStringLiteral("退出")}));

    const auto choose = [&today](int index) {
        QWidget* const icon = dockedIconWidget();
        ASSERT_NE(icon, nullptr);
        QTest::mouseClick(icon, Qt::RightButton, {}, icon->rect().center());
        QMenu& menu = today.menu();
        ASSERT_TRUE(QTest::qWaitFor([&menu] { return menu.isVisible(); }, 5000)) << "the menu opens";
        QTest::qWait(100);
        const QRect item = menu.actionGeometry(menu.actions().at(index));
        QTest::mouseClick(&menu, Qt::LeftButton, {}, item.center());
    };

    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.isMinimized(); }, 5000));
    choose(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.isMinimized() && window.isVisible(); }, 5000));

    choose(1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window.isVisible(); }, 5000)) << "退出 closes the window";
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
    int result = 1;
    {
        QApplication application(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
