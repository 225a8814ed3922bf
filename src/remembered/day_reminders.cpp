#include "remembered/day_reminders.h"

#include "remembered/day_occurrence.h"
#include "remembered/day_rule_text.h"

#include <array>

namespace {

std::string namesOn(std::span<const RememberedDay> days, lunarcal::CivilDay day)
{
    std::string names;
    for (const Occurrence& occurrence : occurrencesBetween(days, day, day)) {
        if (!names.empty())
            names += "、";
        names += occurrenceName(days, occurrence);
    }
    return names;
}

// 今天, 明天, 后天, 3天后.
std::string whenText(std::int32_t daysLeft)
{
    constexpr std::array<const char*, 3> near{"今天", "明天", "后天"};
    if (daysLeft < static_cast<std::int32_t>(near.size()))
        return near[static_cast<std::size_t>(daysLeft)];
    return std::to_string(daysLeft) + "天后";
}

} // namespace

std::string todayAndTomorrowLines(std::span<const RememberedDay> days, lunarcal::CivilDay today)
{
    std::string lines;
    for (std::int32_t ahead = 0; ahead < 2; ++ahead) {
        const std::string names = namesOn(days, today + ahead);
        if (names.empty())
            continue;
        if (!lines.empty())
            lines += '\n';
        lines += whenText(ahead) + "：" + names;
    }
    return lines;
}

std::optional<Reminder> reminderOf(std::span<const RememberedDay> days, lunarcal::CivilDay today)
{
    std::string body;
    for (const Occurrence& occurrence : occurrencesBetween(days, today, today + reminderDaysAhead)) {
        const lunarcal::CivilDate date = lunarcal::civilDateOf(occurrence.day);
        const RememberedDay& day = days[occurrence.dayIndex];
        if (!body.empty())
            body += '\n';
        body += whenText(occurrence.day - today) + " " + std::to_string(date.month) + "月" +
            std::to_string(date.day) + "日 " + occurrenceName(days, occurrence) + "（" + ruleText(day.rule) + "）";
    }
    if (body.empty())
        return std::nullopt;
    return Reminder{"纪念日提醒", body};
}
