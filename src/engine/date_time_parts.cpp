#include "engine/date_time_parts.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/gregorian_month.h"

namespace {

using std::chrono::sys_days;

constexpr std::int32_t secondsPerDay = 86400;
constexpr std::int32_t lastSecondOfDay = secondsPerDay - 1;
constexpr std::int32_t firstDay = -657434; // 0100-01-01
constexpr std::int32_t lastDay = 2958465;  // 9999-12-31

constexpr sys_days dayZero{std::chrono::year{1899} / 12 / 30};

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
    if (whole < firstDay) {
        return {firstDay, 0};
    }
    if (whole > lastDay) {
        return {lastDay, lastSecondOfDay};
    }
    DayAndSecond split{static_cast<std::int32_t>(whole),
                       static_cast<std::int32_t>(std::lround(std::abs(moment - whole) * secondsPerDay))};
    if (split.second == secondsPerDay) {
        ++split.day;
        split.second = 0;
    }
    if (split.day > lastDay) {
        return {lastDay, lastSecondOfDay};
    }
    return split;
}

} // namespace

DateTime makeDateTime(std::int32_t year, std::int32_t month, std::int32_t day,
                      std::int32_t hour, std::int32_t minute, std::int32_t second)
{
    year = std::clamp(year, 100, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, daysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);

    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    const auto days = static_cast<double>((sys_days{date} - dayZero).count());
    const double timeOfDay = (hour * 3600 + minute * 60 + second) / static_cast<double>(secondsPerDay);
    return days < 0 ? days - timeOfDay : days + timeOfDay;
}

DateTimeParts partsOf(DateTime moment)
{
    const DayAndSecond split = splitToSecond(moment);
    const std::chrono::year_month_day date{dayZero + std::chrono::days{split.day}};
    return {static_cast<std::int32_t>(date.year()),
            static_cast<std::int32_t>(static_cast<unsigned>(date.month())),
            static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
            split.second / 3600,
            split.second / 60 % 60,
            split.second % 60};
}

std::int32_t yearOf(DateTime moment) { return partsOf(moment).year; }
std::int32_t monthOf(DateTime moment) { return partsOf(moment).month; }
std::int32_t dayOf(DateTime moment) { return partsOf(moment).day; }
std::int32_t hourOf(DateTime moment) { return partsOf(moment).hour; }
std::int32_t minuteOf(DateTime moment) { return partsOf(moment).minute; }
std::int32_t secondOf(DateTime moment) { return partsOf(moment).second; }

std::int32_t dayNumberOf(DateTime moment) { return splitToSecond(moment).day; }
