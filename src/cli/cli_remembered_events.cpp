#include "cli_remembered_events.h"

#include "remembered/day_occurrence.h"
#include "remembered/day_rule_text.h"

std::vector<CalendarEvent> rememberedEventsOfYear(std::span<const RememberedDay> days, std::int32_t year)
{
    std::vector<CalendarEvent> events;
    const lunarcal::CivilDay first = lunarcal::civilDayOf({year, 1, 1});
    const lunarcal::CivilDay last = lunarcal::civilDayOf({year, 12, 31});
    for (const Occurrence& occurrence : occurrencesBetween(days, first, last)) {
        const RememberedDay& day = days[occurrence.dayIndex];
        events.push_back({EventKind::rememberedDay, occurrence.day, day.uid + "-" + std::to_string(occurrence.year),
                          occurrenceName(days, occurrence), ruleText(day.rule)});
    }
    return events;
}
