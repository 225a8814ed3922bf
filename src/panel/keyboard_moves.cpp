#include "panel/keyboard_moves.h"

#include "engine/date_time_parts.h"

#include <QtCore/qnamespace.h>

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

std::optional<DateTime> dayAfterKey(int key, DateTime from, DateTime today)
{
    const DateTime day = midnightOf(from);
    switch (key) {
    case Qt::Key_Left:
        return movedByDays(day, -1);
    case Qt::Key_Right:
        return movedByDays(day, 1);
    case Qt::Key_Up:
        return movedByDays(day, -7);
    case Qt::Key_Down:
        return movedByDays(day, 7);
    case Qt::Key_PageUp:
        return dayMonthsAway(day, -1);
    case Qt::Key_PageDown:
        return dayMonthsAway(day, 1);
    case Qt::Key_Home:
        return midnightOf(today);
    default:
        return std::nullopt;
    }
}

