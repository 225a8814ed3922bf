#pragma once

// What the program says of the remembered days near a date: the tray's
// tooltip lines for today and tomorrow, and the desktop notification of the
// days within the next few days.

#include "lunarcal/civil_day.h"
#include "remembered/remembered_day.h"

#include <optional>
#include <span>
#include <string>

// The days a notification looks ahead of today.
inline constexpr std::int32_t reminderDaysAhead = 3;

// "今天：妈妈生日" and "明天：外婆生日、结婚纪念日", a line each for the day that
// has any; the empty text when neither has.
std::string todayAndTomorrowLines(std::span<const RememberedDay> days, lunarcal::CivilDay today);

struct Reminder {
    std::string title; // 纪念日提醒
    std::string body; // a line per day: "今天 9月17日 妈妈生日（农历八月十五）"
};

// The days of today and the `reminderDaysAhead` days after it, soonest
// first; nothing when they have none.
std::optional<Reminder> reminderOf(std::span<const RememberedDay> days, lunarcal::CivilDay today);
