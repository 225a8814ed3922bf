// The real window left open while its clock runs: across midnight, and when
// the clock is set a day forward or back, the month, the panel and the tray
// become those of a window started at that moment, with no input at all.

#include "app/day_clock.h"
#include "app/today_tray.h"
#include "app/window_creation.h"
#include "app/window_events.h"
#include "data/holiday_countdown.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/window_state.h"
#include "window_driver.h"

#include <QComboBox>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// The program's window on a clock of the test's, with the officer and the
// mansion options kept from an earlier run, its tray and its one clock, which
// looks at the date every 20 ms besides midnight.
struct ClockedWindow {
    explicit ClockedWindow(DateTime start)
        : now(start)
    {
        const QString settings = folder.filePath(QStringLiteral("varnadel.ini"));
        for (const char* option : {"yj", "xs"})
            SettingsStore(settings).writeInteger(QStringLiteral("software\\microsoft\\windows\\currentversion"),
                                                 option, 1);
        state.settingsFile = settings.toStdString();
        state.clock = [this] { return now; };
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        onMainWindowCreated(state);
        new DayClock(state, *window, 20ms);
        tray = startTodayTray(state, *window);
    }

    WindowDriver user() const { return WindowDriver(*window); }

    QStringList shown() const
    {
        QStringList texts = user().screenTexts();
        texts << tray->icon().toolTip();
        return texts;
    }

    QImage trayIcon() const { return tray->icon().icon().pixmap(32, 32).toImage(); }

    DateTime now;
    QTemporaryDir folder;
    WindowState state;
    std::unique_ptr<MainWindow> window;
    TodayTray* tray = nullptr;
};

void expectSameScreen(const ClockedWindow& leftOpen, const ClockedWindow& started)
{
    EXPECT_EQ(leftOpen.shown(), started.shown());
    EXPECT_TRUE(leftOpen.user().drawn() == started.user().drawn()) << "the painted months differ";
    EXPECT_TRUE(leftOpen.trayIcon() == started.trayIcon()) << "the tray's icons differ";
}

// The text panel's first line on `today`: the countdown to the next holiday.
QString countdownLine(lunarcal::CivilDate today)
{
    const std::optional<HolidayCountdown> next = nextHoliday(today);
    return next ? QStringLiteral("距%1还有%2天").arg(QString::fromStdString(next->holiday)).arg(next->days) : QString();
}

// Waits, without any input, for the window to show day `day` in its day box.
bool showsDay(const ClockedWindow& w, int day)
{
    return QTest::qWaitFor([&] { return w.window->dayBox->text() == QString::number(day); }, 5000);
}

TEST(WindowOnAClock, AcrossMidnightItShowsWhatAWindowStartedOnTheNewDayShows)
{
    // 2026-02-17 is the Spring Festival.
    ClockedWindow leftOpen(makeDateTime(2026, 2, 16, 23, 59, 59));
    ASSERT_EQ(leftOpen.window->dayBox->text(), QStringLiteral("16"));
    leftOpen.now = makeDateTime(2026, 2, 17, 0, 0, 1);
    ASSERT_TRUE(showsDay(leftOpen, 17));
    const ClockedWindow started(makeDateTime(2026, 2, 17, 0, 0, 1));
    expectSameScreen(leftOpen, started);
    EXPECT_TRUE(leftOpen.tray->icon().toolTip().contains(QStringLiteral("春节")));
}

TEST(WindowOnAClock, AClockSetADayForwardOrBackIsFollowed)
{
    ClockedWindow leftOpen(makeDateTime(2026, 9, 30, 10, 15));
    leftOpen.now = makeDateTime(2026, 10, 1, 10, 15);
    ASSERT_TRUE(showsDay(leftOpen, 1));
    expectSameScreen(leftOpen, ClockedWindow(makeDateTime(2026, 10, 1, 10, 15)));

    leftOpen.now = makeDateTime(2026, 9, 30, 10, 16);
    ASSERT_TRUE(showsDay(leftOpen, 30));
    expectSameScreen(leftOpen, ClockedWindow(makeDateTime(2026, 9, 30, 10, 16)));
}

// A day the user chose stays chosen; only today's frame moves, and the
// countdown to the next holiday, which is today's, counts a day less.
TEST(WindowOnAClock, ADayTheUserChoseStaysWhenTheDateChanges)
{
    ClockedWindow w(makeDateTime(2026, 2, 16, 23, 59, 59));
    w.user().pressDay(2026, 2, 3);
    QStringList before = w.user().screenTexts();
    const QString countdownBefore = countdownLine({2026, 2, 16});
    const QString countdownAfter = countdownLine({2026, 2, 17});
    ASSERT_TRUE(w.window->textPanel->toPlainText().startsWith(countdownBefore));
    const QImage framed = w.user().drawn();
    w.now = makeDateTime(2026, 2, 17, 0, 0, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(w.user().drawn() == framed); }, 5000)) << "today's frame moved";
    const QString panel = w.window->textPanel->toPlainText();
    EXPECT_TRUE(panel.startsWith(countdownAfter)) << panel.toStdString();
    before.replaceInStrings(countdownBefore, countdownAfter);
    EXPECT_EQ(w.user().screenTexts(), before);
    EXPECT_TRUE(w.tray->icon().toolTip().startsWith(QStringLiteral("2026-02-17")));
}

// The first screen shows what the kept options ask for, and the keyboard
// reaches the month at once.
TEST(WindowOnAClock, TheFirstScreenShowsTodaysAdviceAndTheKeysMoveTheDay)
{
    ClockedWindow started(makeDateTime(2024, 2, 10, 10, 30));
    const QString advice = started.window->textPanel->toPlainText();
    ClockedWindow pressed(makeDateTime(2024, 2, 10, 10, 30));
    pressed.user().pressDay(2024, 2, 9);
    pressed.user().pressDay(2024, 2, 10);
    EXPECT_EQ(advice, pressed.window->textPanel->toPlainText());
    EXPECT_TRUE(advice.contains(QStringLiteral("===="))) << advice.toStdString();

    const int sheetMonths = started.window->sheetSizeList->currentData().toInt();
    QWidget* const focused = started.window->focusWidget();
    ASSERT_EQ(focused, started.window->dateCanvas);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown})
        QTest::keyClick(focused, key);
    EXPECT_EQ(started.window->dayBox->text(), QStringLiteral("18")) << "→, ↓ and Page Down moved the day";
    EXPECT_EQ(started.window->monthBox->text(), QStringLiteral("3"));

    started.window->sheetSizeList->setFocus();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End})
        QTest::keyClick(started.window->sheetSizeList, key);
    EXPECT_EQ(started.window->sheetSizeList->currentData().toInt(), sheetMonths)
        << "a closed list keeps its choice";
}

} // namespace
