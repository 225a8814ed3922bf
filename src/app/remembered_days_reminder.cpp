#include "app/remembered_days_reminder.h"

#include "app/desktop_notification.h"
#include "app/midnight.h"
#include "panel/window_show.h"
#include "remembered/day_folder.h"
#include "remembered/day_reminders.h"
#include "ui/window_state.h"

RememberedDaysReminder::RememberedDaysReminder(WindowState& state, QObject& owner,
                                               std::chrono::milliseconds dateCheckInterval)
    : QObject(&owner)
    , state_(state)
{
    // A timer of hours must not drift: a coarse one may be late by minutes.
    midnight_.setTimerType(Qt::PreciseTimer);
    midnight_.setSingleShot(true);
    connect(&midnight_, &QTimer::timeout, this, &RememberedDaysReminder::remindOnNewDate);
    dateCheck_.setInterval(dateCheckInterval);
    connect(&dateCheck_, &QTimer::timeout, this, &RememberedDaysReminder::remindOnNewDate);
    dateCheck_.start();
    remindOnNewDate();
}

void RememberedDaysReminder::remindOnNewDate()
{
    const DateTimeParts now = partsOf(clockNow(state_));
    const lunarcal::CivilDate today{now.year, now.month, now.day};
    midnight_.start(untilMidnight(now));
    if (remindedDate_ && *remindedDate_ == today)
        return;
    remindedDate_ = today;
    const std::vector<RememberedDay> days = daysOf(state_.rememberedDays);
    if (const std::optional<Reminder> reminder = reminderOf(days, lunarcal::civilDayOf(today)))
        sendDesktopNotification(QString::fromStdString(reminder->title), QString::fromStdString(reminder->body));
}
