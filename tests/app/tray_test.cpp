// Today's icon in a real X tray (see tray_test_main.cpp): what it shows, its
// tooltip on a fixed clock, the change at midnight and after a jump of the
// clock, the click, and the program that shows it.

#include "app/day_clock.h"
#include "app/program.h"
#include "docked_tray_icon.h"
#include "app/remembered_days_watch.h"
#include "app/today_tray.h"
#include "remembered/day_folder.h"
#include "ui/window_state.h"
#include "data/day_facts.h"
#include "data/day_texts.h"
#include "engine/date_time_parts.h"
#include "once_the_loop_runs.h"
#include "ui/day_number_icon.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::hours noCheckDuringTheTest{1};

QString tooltipStart(const TodayTray& tray)
{
    return tray.icon().toolTip().section(QLatin1Char(' '), 0, 0);
}

// The icon as a tray draws it, over a grey background.
QImage iconImage(const QIcon& icon, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

QImage leafImage(int dayOfMonth, QSize size)
{
    return iconImage(dayNumberIcon(dayOfMonth), size);
}

// Where on the screen the tray shows the icon, once it has docked it; empty
// when it does not within five seconds.
QRect dockedPlace()
{
    const auto docked = [] {
        const QWidget* const widget = dockedIconWidget();
        return widget != nullptr && widget->isVisible() && widget->width() > 8;
    };
    if (!QTest::qWaitFor(docked, 5000)) {
        return {};
    }
    // Let the tray map the icon and the icon paint itself; Qt may make its
    // widget anew meanwhile, so it is looked up again.
    QTest::qWait(300);
    const QWidget* const widget = dockedIconWidget();
    return widget == nullptr ? QRect{} : QRect{widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 48 && std::abs(qGreen(a) - qGreen(b)) < 48 &&
        std::abs(qBlue(a) - qBlue(b)) < 48;
}

// The share of the inner half of the pictures (away from the rounded corners,
// which the tray's own background fills) where their pixels agree.
double innerAgreement(const QImage& a, const QImage& b)
{
    int agreeing = 0;
    int compared = 0;
    for (int y = a.height() / 4; y < a.height() * 3 / 4; ++y) {
        for (int x = a.width() / 4; x < a.width() * 3 / 4; ++x) {
            ++compared;
            agreeing += near(a.pixel(x, y), b.pixel(x, y)) ? 1 : 0;
        }
    }
    return compared == 0 ? 0 : static_cast<double>(agreeing) / compared;
}

class TodayTrayTest : public ::testing::Test {
protected:
    // The remembered days come from a folder of the test's own.
    TodayTrayTest()
    {
        window.resize(200, 100);
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    }

    void fixClock(DateTime moment)
    {
        now = moment;
        state.clock = [this] { return now; };
    }

    // The tray as the program starts it, following the program's one clock,
    // which looks at the date every `check` besides midnight.
    const TodayTray& startTray(std::chrono::milliseconds check)
    {
        new DayClock(state, window, check);
        return *startTodayTray(state, window);
    }

    QTemporaryDir dataHome;
    WindowState state;
    QWidget window;
    DateTime now = 0;
};

TEST_F(TodayTrayTest, TheIconInTheTrayShowsTheDayAndTheTooltipTheDaysTexts)
{
    fixClock(makeDateTime(2024, 2, 10, 10, 30));
    window.show();
    const TodayTray& tray = startTray(noCheckDuringTheTest);

    EXPECT_TRUE(tray.icon().isVisible());
    const QString expected = QStringLiteral("2024-02-10 星期六\n农历正月初一 甲辰龙年\n春节\n休：春节\n"
                                            "距清明节还有54天\n下一节气：雨水，还有9天");
    EXPECT_EQ(tray.icon().toolTip(), expected);
    EXPECT_EQ(tray.icon().toolTip().toStdString(), dayTooltip({2024, 2, 10}, dayFactsOf({2024, 2, 10})))
        << "the tooltip of varnadel-cli today --json";

    // Docked: the tray gave the icon a place on the screen, and what the
    // screen shows there is the leaf of the 10th.
    const QRect place = dockedPlace();
    ASSERT_FALSE(place.isEmpty());
    const QImage onScreen = QGuiApplication::primaryScreen()
                                ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), place.size());
    EXPECT_GT(innerAgreement(onScreen, leafImage(10, place.size())), 0.9);
    EXPECT_LT(innerAgreement(onScreen, leafImage(17, place.size())), 0.9) << "another day looks different";
}

// The clock runs from a second before midnight; nothing but the timer set
// to midnight looks at it during the test.
TEST_F(TodayTrayTest, AtMidnightTheIconAndTooltipTurnToTheNewDay)
{
    QElapsedTimer running;
    running.start();
    const DateTime start = makeDateTime(2024, 2, 9, 23, 59, 59);
    state.clock = [&] { return start + static_cast<double>(running.elapsed()) / 86'400'000.0; };
    const TodayTray& tray = startTray(noCheckDuringTheTest);
    EXPECT_EQ(tooltipStart(tray), QStringLiteral("2024-02-09"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return tooltipStart(tray) == QStringLiteral("2024-02-10"); }, 5000));
    EXPECT_TRUE(tray.icon().toolTip().contains(QStringLiteral("春节")));
    const QSize size(32, 32);
    EXPECT_EQ(iconImage(tray.icon().icon(), size), leafImage(10, size));
    EXPECT_NE(iconImage(tray.icon().icon(), size), leafImage(9, size));
}

// After a sleep, or a clock set by hand, the timer set for midnight fires
// at the wrong moment or not at all; the clock's date check catches the new
// day, and the tray follows it.
TEST_F(TodayTrayTest, AJumpOfTheClockShowsTheNewDate)
{
    fixClock(makeDateTime(2024, 2, 10, 10, 0));
    const TodayTray& tray = startTray(100ms);
    EXPECT_EQ(tooltipStart(tray), QStringLiteral("2024-02-10"));

    now = makeDateTime(2024, 2, 12, 9, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tooltipStart(tray) == QStringLiteral("2024-02-12"); }, 3000));
    now = makeDateTime(2024, 2, 11, 9, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tooltipStart(tray) == QStringLiteral("2024-02-11"); }, 3000))
        << "a clock set back is followed too";
}

TEST_F(TodayTrayTest, TheTooltipNamesTodaysAndTomorrowsRememberedDaysAsTheFolderHoldsThem)
{
    const std::filesystem::path folder = rememberedDaysFolder().value();
    ASSERT_EQ(addDay(folder, {"a", "团圆饭", {DayCalendar::lunar, 1, 1, false, 2000}}, 0), std::nullopt);
    fixClock(makeDateTime(2024, 2, 10, 10, 0));
    new RememberedDaysWatch(state, window);
    const TodayTray& tray = startTray(100ms);
    EXPECT_TRUE(tray.icon().toolTip().endsWith(QStringLiteral("下一节气：雨水，还有9天\n今天：团圆饭")))
        << tray.icon().toolTip().toStdString();

    // Another program adds a day: the next check shows it.
    ASSERT_EQ(addDay(folder, {"b", "外婆生日", {DayCalendar::gregorian, 2, 11, false, 1930}}, 0), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tray.icon().toolTip().endsWith(QStringLiteral("今天：团圆饭\n明天：外婆生日")); }, 3000))
        << tray.icon().toolTip().toStdString();
}

TEST_F(TodayTrayTest, AClickOnTheIconBringsTheWindowToTheFront)
{
    fixClock(makeDateTime(2024, 2, 10, 10, 0));
    window.show();
    const TodayTray& tray = startTray(noCheckDuringTheTest);
    ASSERT_FALSE(dockedPlace().isEmpty());

    QWidget other;
    other.resize(300, 200);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.showMinimized();

    QWidget* const docked = dockedIconWidget();
    ASSERT_NE(docked, nullptr);
    QTest::mouseClick(docked, Qt::LeftButton, {}, docked->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 5000));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

// The program: its icon is in the tray with today's tooltip, and closing the
// window still ends it, the icon with it.
TEST(ProgramInTheTray, ShowsTodayAndEndsWithTheWindow)
{
    QTemporaryDir settingsFolder;
    WindowState state;
    state.settingsFile = settingsFolder.filePath(QStringLiteral("varnadel.ini")).toStdString();
    state.clock = [] { return makeDateTime(2026, 10, 1, 8, 0); };
    QString tooltip;
    bool closed = false;
    onceTheLoopRuns([&] {
        MainWindow* const window = state.mainWindow;
        ASSERT_NE(window, nullptr);
        const auto* icon = window->findChild<QSystemTrayIcon*>(QStringLiteral("todayTrayIcon"));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        tooltip = icon->toolTip();
        closed = window->close();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] {
        ADD_FAILURE() << "the program still runs after its window was closed";
        QCoreApplication::quit();
    });
    guard.start(20'000);
    EXPECT_EQ(runProgram(state), 0);
    EXPECT_TRUE(guard.isActive()) << "ended by the closed window";
    EXPECT_TRUE(closed);
    EXPECT_EQ(tooltip.toStdString(), dayTooltip({2026, 10, 1}, dayFactsOf({2026, 10, 1})));
    EXPECT_TRUE(tooltip.contains(QStringLiteral("休：国庆节"))) << tooltip.toStdString();
    EXPECT_EQ(dockedIconWidget(), nullptr) << "the icon went with the window";
}

} // namespace
