#pragma once

#include "core/date_time.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

struct AppState;
struct WindowState;
class QSocketNotifier;

// The moment the program's one clock reads: the state's clock when set (a
// test's), the machine's local time otherwise.
DateTime clockNow(const AppState& state);

// The program's one clock of dates: when the local date is no longer the
// model's today, it makes the model take the new date (a DateChanged event),
// which the window, the tray and the reminders all follow. It looks at
// local midnight, and at once when the system clock is set (by hand, by
// time synchronisation) or the machine wakes from sleep past midnight, as
// the kernel tells; when the system's time zone changes; and every
// `checkInterval` besides, for a clock no timer follows (a test's, a
// changed zone the file watch missed).
class DayClock : public QObject {
public:
    static constexpr std::chrono::milliseconds defaultCheckInterval{60'000};

    DayClock(WindowState& state, QObject& owner, std::chrono::milliseconds checkInterval = defaultCheckInterval);
    ~DayClock() override;

private:
    void check();
    void watchTheZone();
    void armWallClockAlarm();
    void onWallClockAlarm();

    WindowState& state_;
    QTimer midnight_;
    QTimer check_;
    QFileSystemWatcher zone_;
    int wallClockAlarm_ = -1;
    std::unique_ptr<QSocketNotifier> wallClockNotifier_;
};
