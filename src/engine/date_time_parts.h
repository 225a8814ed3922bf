#pragma once

#include <cstdint>

#include "core/date_time.h"

// The calendar fields of a moment, to the second.
struct DateTimeParts {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;

    friend bool operator==(const DateTimeParts&, const DateTimeParts&) = default;
};

// The moment of the given fields. A field outside its range is first limited to
// it (year 100..9999, month 1..12, day 1..the month's length, hour 0..23,
// minute and second 0..59), so that every call gives a real moment.
DateTime makeDateTime(std::int32_t year, std::int32_t month, std::int32_t day,
                      std::int32_t hour = 0, std::int32_t minute = 0, std::int32_t second = 0);

// The fields of a moment, rounded to the nearest second. A value beyond
// 0100-01-01 .. 9999-12-31 23:59:59 reads as the nearest end; NaN reads as 0.
DateTimeParts partsOf(DateTime moment);

std::int32_t yearOf(DateTime moment);
std::int32_t monthOf(DateTime moment);
std::int32_t dayOf(DateTime moment);
std::int32_t hourOf(DateTime moment);
std::int32_t minuteOf(DateTime moment);
std::int32_t secondOf(DateTime moment);

// Days from 1899-12-30 to the calendar day of the moment (negative before it),
// with the same rounding as partsOf.
std::int32_t dayNumberOf(DateTime moment);
