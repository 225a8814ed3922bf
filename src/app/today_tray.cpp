#include "app/today_tray.h"

#include "ui/window_state.h"
#include "data/day_facts.h"
#include "data/day_texts.h"
#include "engine/current_date_time.h"
#include "engine/date_time_parts.h"
#include "ui/day_number_icon.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace {

constexpr int secondsPerDay = 86'400;
// The clock reads whole seconds: the timer fires just past midnight, never
// on the last second of the day before.
constexpr std::chrono::milliseconds pastMidnight{500};

std::chrono::milliseconds untilMidnight(const DateTimeParts& now)
{
    const int secondOfDay = now.hour * 3600 + now.minute * 60 + now.second;
    return std::chrono::seconds(secondsPerDay - secondOfDay) + pastMidnight;
}

} // namespace

TodayTray::TodayTray(WindowState& state, QWidget& window, std::chrono::milliseconds dateCheckInterval)
    : QObject(&window)
    , state_(state)
    , window_(window)
    , icon_(new QSystemTrayIcon(this))
{
    icon_->setObjectName(QStringLiteral("todayTrayIcon"));
    // A timer of hours must not drift: a coarse one may be late by minutes.
    midnight_.setTimerType(Qt::PreciseTimer);
    midnight_.setSingleShot(true);
    connect(&midnight_, &QTimer::timeout, this, &TodayTray::showToday);
    dateCheck_.setInterval(dateCheckInterval);
    connect(&dateCheck_, &QTimer::timeout, this, &TodayTray::showToday);
    dateCheck_.start();
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
            bringWindowToFront();
        }
    });
    showToday();
    icon_->show();
}

// Redraws the icon and the tooltip when the date has changed, and sets the
// timer to the next midnight again: after a sleep or a change of the clock
// the one set before would fire at the wrong time.
void TodayTray::showToday()
{
    const DateTimeParts now = partsOf(state_.clock ? state_.clock() : currentDateTime());
    const lunarcal::CivilDate today{now.year, now.month, now.day};
    if (!shownDate_ || !(*shownDate_ == today)) {
        shownDate_ = today;
        icon_->setIcon(dayNumberIcon(today.day));
        icon_->setToolTip(QString::fromStdString(dayTooltip(today, dayFactsOf(today))));
    }
    midnight_.start(untilMidnight(now));
}

void TodayTray::bringWindowToFront()
{
    if (window_.isMinimized()) {
        window_.showNormal();
    }
    window_.show();
    window_.raise();
    window_.activateWindow();
}

TodayTray* startTodayTray(WindowState& state, QWidget& window)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return nullptr;
    }
    return new TodayTray(state, window);
}
