/*
 * Converts between civil dates and day numbers through std::chrono's proleptic Gregorian calendar,
 * offsetting sys_days counts by the epoch's Julian Day Number so day numbers stay consecutive.
 */
#include "lunarcal/civil_day.h"

#include <chrono>

namespace lunarcal {

namespace {

// The Julian Day Number of 1970-01-01, the epoch of std::chrono::sys_days.
constexpr CivilDay unixEpochDay = 2440588;

}  // namespace

CivilDay civilDayOf(CivilDate date)
{
    using namespace std::chrono;
    const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    // For example 2000-01-01 is 10957 days after the epoch: 2440588 + 10957 = 2451545.
    return unixEpochDay + static_cast<CivilDay>(sys_days{ymd}.time_since_epoch().count());
}

CivilDate civilDateOf(CivilDay day)
{
    using namespace std::chrono;
    const year_month_day ymd{sys_days{days{day - unixEpochDay}}};
    return {static_cast<std::int32_t>(int{ymd.year()}), static_cast<std::int32_t>(unsigned{ymd.month()}),
            static_cast<std::int32_t>(unsigned{ymd.day()})};
}

}  // namespace lunarcal
