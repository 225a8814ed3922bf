#include "remembered/remembered_month_page.h"

#include "engine/date_time_parts.h"
#include "remembered/day_occurrence.h"

MonthPage withRememberedDays(MonthPage page, std::span<const RememberedDay> days)
{
    if (days.empty())
        return page;
    const lunarcal::CivilDay first = lunarcal::civilDayOf({page.year, page.month, 1});
    const lunarcal::CivilDay last = first + daysInMonth(page.year, page.month) - 1;
    for (const Occurrence& occurrence : occurrencesBetween(days, first, last)) {
        const std::int32_t day = lunarcal::civilDateOf(occurrence.day).day;
        for (MonthCell& cell : page.cells) {
            if (cell.day == day)
                cell.rememberedNames.push_back(occurrenceName(days, occurrence));
        }
    }
    return page;
}
