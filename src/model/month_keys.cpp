#include "model/month_keys.h"

#include "engine/date_time_parts.h"

#include <algorithm>

namespace {

DateTime midnightOf(DateTime moment)
{
    const DateTimeParts parts = partsOf(moment);
    return makeDateTime(parts.year, parts.month, parts.day);
}

DateTime movedByDays(DateTime day, int days)
{
    const std::int32_t number = std::clamp(dayNumberOf(day) + days, firstDateTimeDay, lastDateTimeDay);
    const DateTimeParts parts = partsOf(static_cast<DateTime>(number));
    return makeDateTime(parts.year, parts.month, parts.day);
}

} // namespace

DateTime dayMonthsAway(DateTime from, int months)
{
    const DateTime day = midnightOf(from);
    const DateTimeParts parts = partsOf(day);
    const int monthIndex = parts.year * 12 + (parts.month - 1) + months;
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    if (year < firstDateTimeYear || year > lastDateTimeYear)
        return day;
    // makeDateTime keeps the day within the month: 31 January steps to the end of February.
    return makeDateTime(year, month, parts.day);
}

DateTime dayAfterKey(MonthKey key, DateTime from, DateTime today)
{
    const DateTime day = midnightOf(from);
    switch (key) {
    case MonthKey::Left:
        return movedByDays(day, -1);
    case MonthKey::Right:
        return movedByDays(day, 1);
    case MonthKey::Up:
        return movedByDays(day, -7);
    case MonthKey::Down:
        return movedByDays(day, 7);
    case MonthKey::PageUp:
        return dayMonthsAway(day, -1);
    case MonthKey::PageDown:
        return dayMonthsAway(day, 1);
    case MonthKey::Home:
        return midnightOf(today);
    }
    return day;
}

