#include "engine/date_time_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/day_count.h"
#include "lunarcal/civil_day.h"

namespace {

constexpr std::int32_t secondsPerDay = 86400;
constexpr std::int32_t lastSecondOfDay = secondsPerDay - 1;

struct DayAndSecond {
    std::int32_t day = 0;
    std::int32_t second = 0;
};

// The whole part counts days (backwards below zero) while the fraction always
// counts the time of day forwards, so both are taken apart by magnitude. A day
// outside the supported years reads as the nearest supported moment.
DayAndSecond splitToSecond(DateTime moment)
{
    if (std::isnan(moment)) {
        return {};
    }
    const double whole = std::trunc(moment);
    if (whole < firstDateTimeDay) {
        return {firstDateTimeDay, 0};
    }
    if (whole > lastDateTimeDay) {
        return {lastDateTimeDay, lastSecondOfDay};
    }
    DayAndSecond split{static_cast<std::int32_t>(whole),
                       static_cast<std::int32_t>(std::lround(std::abs(moment - whole) * secondsPerDay))};
    if (split.second == secondsPerDay) {
        ++split.day;
        split.second = 0;
    }
    if (split.day > lastDateTimeDay) {
        return {lastDateTimeDay, lastSecondOfDay};
    }
    return split;
}

} // namespace

DateTime makeDateTime(std::int32_t year, std::int32_t month, std::int32_t day,
                      std::int32_t hour, std::int32_t minute, std::int32_t second)
{
    year = std::clamp(year, firstDateTimeYear, lastDateTimeYear);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, daysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);

    const DateTime days = dateTimeOfDay(lunarcal::civilDayOf({year, month, day}));
    const double timeOfDay = (hour * 3600 + minute * 60 + second) / static_cast<double>(secondsPerDay);
    return days < 0 ? days - timeOfDay : days + timeOfDay;
}

DateTimeParts partsOf(DateTime moment)
{
    const DayAndSecond split = splitToSecond(moment);
    const lunarcal::CivilDate date = lunarcal::civilDateOf(dateTimeEpochDay + split.day);
    return {date.year,
            date.month,
            date.day,
            split.second / 3600,
            split.second / 60 % 60,
            split.second % 60};
}

std::int32_t yearOf(DateTime moment) { return partsOf(moment).year; }
std::int32_t monthOf(DateTime moment) { return partsOf(moment).month; }
std::int32_t dayOf(DateTime moment) { return partsOf(moment).day; }
std::int32_t hourOf(DateTime moment) { return partsOf(moment).hour; }
std::int32_t minuteOf(DateTime moment) { return partsOf(moment).minute; }

std::int32_t dayNumberOf(DateTime moment) { return splitToSecond(moment).day; }

std::int32_t weekdayOf(DateTime moment)
{
    // Julian Day Number 0 was a Monday, so a civil day one past a multiple of
    // seven is a Sunday; every civil day a DateTime names is positive.
    constexpr std::int32_t daysPerWeek = 7;
    return (dateTimeEpochDay + dayNumberOf(moment) + 1) % daysPerWeek + 1;
}

std::int32_t blankCellsBeforeFirst(std::int32_t year, std::int32_t month)
{
    // weekdayOf counts Sunday as 1.
    return weekdayOf(makeDateTime(year, month, 1)) - 1;
}

std::int32_t wholeDaysBetween(DateTime from, DateTime to)
{
    return dayNumberOf(to) - dayNumberOf(from);
}

bool isLeapYear(std::int32_t year)
{
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

std::int32_t daysInMonth(std::int32_t year, std::int32_t month)
{
    // Worked out from the number alone, so that any year a box may hold is
    // answered, not only those a calendar type can represent.
    constexpr std::int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

DateTime clampToDateRange(DateTime moment)
{
    constexpr DateTime firstDay = firstDateTimeDay;
    constexpr DateTime lastDay = lastDateTimeDay;
    if (std::isnan(moment)) {
        return firstDay;
    }
    return std::clamp(moment, firstDay, lastDay);
}

double toLinearDays(DateTime moment)
{
    if (moment >= 0) {
        return moment;
    }
    const double whole = std::trunc(moment);
    return whole - (moment - whole);
}
