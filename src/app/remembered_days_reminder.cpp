#include "app/remembered_days_reminder.h"

#include "app/desktop_notification.h"
#include "app/model_follower.h"
#include "engine/date_time_parts.h"
#include "remembered/day_folder.h"
#include "remembered/day_reminders.h"
#include "ui/window_state.h"


RememberedDaysReminder::RememberedDaysReminder(QObject& owner)
    : QObject(&owner)
{
}

void RememberedDaysReminder::follow(const WindowModel& model)
{
    const std::int32_t today = dayNumberOf(model.today);
    if (remindedDay_ == today)
        return;
    remindedDay_ = today;
    const DateTimeParts date = partsOf(model.today);
    const lunarcal::CivilDay day = lunarcal::civilDayOf({date.year, date.month, date.day});
    if (const std::optional<Reminder> reminder = reminderOf(daysOf(model.rememberedDays), day))
        sendDesktopNotification(QString::fromStdString(reminder->title), QString::fromStdString(reminder->body));
}

RememberedDaysReminder* startRememberedDaysReminder(WindowState& state, QObject& owner)
{
    return followModel(state, new RememberedDaysReminder(owner));
}
