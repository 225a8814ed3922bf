#include "data/workday.h"

#include "data/official_days.h"
#include "engine/date_time_parts.h"

#include <optional>

namespace {

constexpr std::int32_t sunday = 1;
constexpr std::int32_t saturday = 7;

bool isWeekend(lunarcal::CivilDate date)
{
    const std::int32_t weekday = weekdayOf(makeDateTime(date.year, date.month, date.day));
    return weekday == sunday || weekday == saturday;
}

} // namespace

WorkdayAnswer workdayAnswer(lunarcal::CivilDate date)
{
    if (!officialDaysCover(date.year)) {
        return WorkdayAnswer::notCovered;
    }
    const std::optional<OfficialDay> official = officialDayOf(date);
    if (official) {
        return official->kind == OfficialDayKind::rest ? WorkdayAnswer::restDay : WorkdayAnswer::workday;
    }
    return isWeekend(date) ? WorkdayAnswer::restDay : WorkdayAnswer::workday;
}
