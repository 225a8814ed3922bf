#include "app/day_clock.h"

#include "app/midnight.h"
#include "engine/current_date_time.h"
#include "engine/date_time_parts.h"
#include "panel/window_show.h"
#include "ui/window_state.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace {

// Where the system keeps its time zone; timedatectl replaces it.
const QString zoneFile = QStringLiteral("/etc/localtime");

// The next local midnight on the wall clock, as the kernel counts time.
std::time_t nextLocalMidnight()
{
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace

DateTime clockNow(const AppState& state)
{
    return state.clock ? state.clock() : currentDateTime();
}

DayClock::DayClock(WindowState& state, QObject& owner, std::chrono::milliseconds checkInterval)
    : QObject(&owner)
    , state_(state)
{
    // A timer of hours must not drift: a coarse one may be late by minutes.
    midnight_.setTimerType(Qt::PreciseTimer);
    midnight_.setSingleShot(true);
    connect(&midnight_, &QTimer::timeout, this, &DayClock::check);
    check_.setInterval(checkInterval);
    connect(&check_, &QTimer::timeout, this, &DayClock::check);
    check_.start();
    connect(&zone_, &QFileSystemWatcher::fileChanged, this, [this] {
        watchTheZone();
        check();
    });
    watchTheZone();
    // The kernel's alarm on the wall clock: it rings at midnight even after a
    // sleep (a timer of the event loop counts only waking time), and is
    // cancelled, which rings too, when the clock is set.
    wallClockAlarm_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (wallClockAlarm_ >= 0) {
        wallClockNotifier_ = std::make_unique<QSocketNotifier>(wallClockAlarm_, QSocketNotifier::Read);
        connect(wallClockNotifier_.get(), &QSocketNotifier::activated, this, &DayClock::onWallClockAlarm);
    }
    check();
}

DayClock::~DayClock()
{
    wallClockNotifier_.reset();
    if (wallClockAlarm_ >= 0)
        close(wallClockAlarm_);
}

// A file replaced (not written in place) leaves the watch; it is watched
// again as soon as it is back.
void DayClock::watchTheZone()
{
    if (!zone_.files().contains(zoneFile))
        zone_.addPath(zoneFile);
}

void DayClock::check()
{
    const DateTime now = clockNow(state_);
    if (dayNumberOf(now) != dayNumberOf(state_.model.today))
        applyEvent(state_, DateChanged{now});
    midnight_.start(untilMidnight(partsOf(now)));
    armWallClockAlarm();
}

void DayClock::armWallClockAlarm()
{
    if (wallClockAlarm_ < 0)
        return;
    itimerspec alarm{};
    alarm.it_value.tv_sec = nextLocalMidnight();
    timerfd_settime(wallClockAlarm_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &alarm, nullptr);
}

void DayClock::onWallClockAlarm()
{
    // A ring reads as a count; a set clock reads as ECANCELED. Either way
    // the date is looked at again and the alarm set anew.
    std::uint64_t rings = 0;
    while (read(wallClockAlarm_, &rings, sizeof rings) < 0 && errno == EINTR) {
    }
    check();
}
