#pragma once

#include <cstdint>

namespace lunarcal {

// A civil day of China Standard Time (UTC+8), as the Julian Day Number of its
// noon: consecutive days are consecutive numbers, so month lengths and
// distances between days are plain differences. 2000-01-01 is 2451545.
using CivilDay = std::int32_t;

struct CivilDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Proleptic Gregorian calendar for every year, including years before 1582.
// The date must be a real one; the arithmetic does not check it.
CivilDay civilDayOf(CivilDate date);
CivilDate civilDateOf(CivilDay day);

}  // namespace lunarcal
