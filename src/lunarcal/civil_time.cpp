/*
 * Converts between calendar dates with a time of day and local Julian days through civilDayOf,
 * civilDateOf and startOfCivilDay. julianDayFromCivil answers NaN for a year outside the
 * std::chrono calendar or for a non-finite second. civilFromJulianDay clamps its moment into those
 * years and rounds it to whole milliseconds.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "lunarcal/astronomy.h"
#include "lunarcal/civil_day.h"
#include "lunarcal/moment_days.h"

namespace lunarcal {
namespace {

// Moments are measured from 1970-01-01 00:00 in both directions, so the same
// rounding applies on the way in and on the way out.
constexpr CivilDay unixEpochDay = 2440588;
constexpr double unixEpochJulianDay = unixEpochDay - 0.5;
constexpr double secondsPerDay = 86400.0;
constexpr long long millisecondsPerDay = 86'400'000;

// The years of the std::chrono calendar that civilDayOf builds on.
constexpr std::int32_t earliestYear = static_cast<int>(std::chrono::year::min());
constexpr std::int32_t latestYear = static_cast<int>(std::chrono::year::max());

// Rounds toward negative infinity: floorDivide(-1, 12) is -1 where -1 / 12 is 0.
long long floorDivide(long long a, long long b)
{
    const long long quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

LocalJulianDay firstSupportedMoment()
{
    return startOfCivilDay(civilDayOf({earliestYear, 1, 1}));
}

LocalJulianDay lastSupportedMoment()
{
    // One millisecond before the end of 31 December of the latest year, so rounding to
    // milliseconds never carries past that day.
    return startOfCivilDay(civilDayOf({latestYear, 12, 31}) + 1) - 0.001 / secondsPerDay;
}

}  // namespace

LocalJulianDay julianDayFromCivil(int year, int month, int day, int hour, int minute, double second)
{
    const long long monthsFromJanuary = static_cast<long long>(month) - 1;
    const long long carriedYear = year + floorDivide(monthsFromJanuary, 12);
    // Month 0 becomes December of year - 1, and month 14 becomes February of year + 1.
    const int monthOfYear = static_cast<int>(monthsFromJanuary - 12 * floorDivide(monthsFromJanuary, 12)) + 1;
    if (carriedYear < earliestYear || carriedYear > latestYear || !std::isfinite(second)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const CivilDay firstOfMonth = civilDayOf({static_cast<std::int32_t>(carriedYear), monthOfYear, 1});
    const double secondsOfDay =
        static_cast<double>(hour) * 3600.0 + static_cast<double>(minute) * 60.0 + second;
    // Day, hour and minute are not range-checked and simply add on: day 32 of January lands on 1
    // February.
    return startOfCivilDay(firstOfMonth) + (static_cast<double>(day) - 1.0) + secondsOfDay / secondsPerDay;
}

CivilMoment civilFromJulianDay(LocalJulianDay moment)
{
    const LocalJulianDay first = firstSupportedMoment();
    const LocalJulianDay last = lastSupportedMoment();
    // The negated test also sends NaN to the first supported moment.
    if (!(moment >= first)) {
        moment = first;
    } else if (moment > last) {
        moment = last;
    }
    const double sinceEpoch = moment - unixEpochJulianDay;
    long long dayNumber = static_cast<long long>(std::floor(sinceEpoch));
    long long millisecond = std::llround((sinceEpoch - static_cast<double>(dayNumber)) * millisecondsPerDay);
    // Rounding a fraction just under one day gives 86,400,000 ms, which belongs to the next day.
    if (millisecond >= millisecondsPerDay) {
        ++dayNumber;
        millisecond -= millisecondsPerDay;
    }
    // For 2440588.0: 0.5 days since the epoch, so day 0 at 43,200,000 ms, which is 12:00:00.
    const CivilDate date = civilDateOf(unixEpochDay + static_cast<CivilDay>(dayNumber));
    return CivilMoment{
        date.year,
        date.month,
        date.day,
        static_cast<int>(millisecond / 3'600'000),
        static_cast<int>(millisecond / 60'000 % 60),
        static_cast<double>(millisecond % 60'000) / 1000.0,
    };
}

}  // namespace lunarcal
