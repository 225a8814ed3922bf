#include <chrono>
#include <cmath>
#include <limits>

#include "lunarcal/astronomy.h"

namespace lunarcal {
namespace {

namespace chr = std::chrono;

// JD of 1970-01-01 00:00, the epoch of std::chrono::sys_days.
constexpr double unixEpochJulianDay = 2440587.5;
constexpr double secondsPerDay = 86400.0;
constexpr long long millisecondsPerDay = 86'400'000;

constexpr long long earliestYear = static_cast<int>(chr::year::min());
constexpr long long latestYear = static_cast<int>(chr::year::max());

long long floorDivide(long long a, long long b)
{
    const long long quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

// Days from 1970-01-01 to the first of a month whose year is within chrono's range.
long long daysToFirstOfMonth(long long year, int month)
{
    const chr::year_month_day first{chr::year{static_cast<int>(year)},
                                    chr::month{static_cast<unsigned>(month)}, chr::day{1}};
    return chr::sys_days{first}.time_since_epoch().count();
}

LocalJulianDay firstSupportedMoment()
{
    return unixEpochJulianDay + static_cast<double>(daysToFirstOfMonth(earliestYear, 1));
}

LocalJulianDay lastSupportedMoment()
{
    const double nextYear = unixEpochJulianDay + static_cast<double>(daysToFirstOfMonth(latestYear, 12) + 31);
    return nextYear - 0.001 / secondsPerDay;
}

}  // namespace

LocalJulianDay julianDayFromCivil(int year, int month, int day, int hour, int minute, double second)
{
    const long long monthsFromJanuary = static_cast<long long>(month) - 1;
    const long long carriedYear = year + floorDivide(monthsFromJanuary, 12);
    const int monthOfYear = static_cast<int>(monthsFromJanuary - 12 * floorDivide(monthsFromJanuary, 12)) + 1;
    if (carriedYear < earliestYear || carriedYear > latestYear || !std::isfinite(second)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double dayNumber = static_cast<double>(daysToFirstOfMonth(carriedYear, monthOfYear)) +
                             (static_cast<double>(day) - 1.0);
    const double secondsOfDay =
        static_cast<double>(hour) * 3600.0 + static_cast<double>(minute) * 60.0 + second;
    return unixEpochJulianDay + dayNumber + secondsOfDay / secondsPerDay;
}

CivilMoment civilFromJulianDay(LocalJulianDay moment)
{
    const LocalJulianDay first = firstSupportedMoment();
    const LocalJulianDay last = lastSupportedMoment();
    if (!(moment >= first)) {
        moment = first;
    } else if (moment > last) {
        moment = last;
    }
    // Civil days begin at fraction .5 of a Julian Day.
    const double sinceEpoch = moment - unixEpochJulianDay;
    long long dayNumber = static_cast<long long>(std::floor(sinceEpoch));
    long long millisecond = std::llround((sinceEpoch - static_cast<double>(dayNumber)) * millisecondsPerDay);
    if (millisecond >= millisecondsPerDay) {
        ++dayNumber;
        millisecond -= millisecondsPerDay;
    }
    const chr::year_month_day date{chr::sys_days{chr::days{dayNumber}}};
    return CivilMoment{
        static_cast<int>(date.year()),
        static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())),
        static_cast<int>(millisecond / 3'600'000),
        static_cast<int>(millisecond / 60'000 % 60),
        static_cast<double>(millisecond % 60'000) / 1000.0,
    };
}

}  // namespace lunarcal
