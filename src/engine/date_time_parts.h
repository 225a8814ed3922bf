#pragma once

// The calendar fields of a DateTime and the day arithmetic on it: making a
// moment from its fields, taking it apart, the weekday, the length of a
// month, whole days between two moments, and the supported range.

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

// Days from 1899-12-30 to the calendar day of the moment (negative before it),
// with the same rounding as partsOf.
std::int32_t dayNumberOf(DateTime moment);

// 1 = Sunday .. 7 = Saturday.
std::int32_t weekdayOf(DateTime moment);

// How many cells of a month grid that begins on Sunday stand blank before
// the month's 1st: 0 .. 6.
std::int32_t blankCellsBeforeFirst(std::int32_t year, std::int32_t month);

// Calendar days from the day of `from` to the day of `to` (negative when `to`
// is earlier); the times of day do not count.
std::int32_t wholeDaysBetween(DateTime from, DateTime to);

// Days of a month of the proleptic Gregorian calendar, for any year number; 0
// for a month number outside 1..12, so that no caller counts days of a month
// that does not exist.
std::int32_t daysInMonth(std::int32_t year, std::int32_t month);

// A leap year of the proleptic Gregorian calendar, for any year number.
bool isLeapYear(std::int32_t year);

// The moment limited to 0100-01-01 (-657434) .. 9999-12-31 (2958465). NaN,
// which lies on neither side, gives the lower end.
DateTime clampToDateRange(DateTime moment);

// A value that orders moments as time runs. Below zero the whole part of a
// DateTime counts backwards while its fraction counts forwards, so the raw
// numbers do not sort; this turns -1.25 (1899-12-29 06:00) into -0.75.
double toLinearDays(DateTime moment);
