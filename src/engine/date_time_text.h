#pragma once

#include <string>
#include <string_view>

#include "core/date_time.h"

// 星期日 .. 星期六 for weekday 1 (Sunday) .. 7; the empty text for another number.
std::string_view weekdayNameOf(std::int32_t weekday);

// The last character of the weekday's name, 日 .. 六, as a narrow column heads
// it; the empty text for another number.
std::string_view weekdayShortNameOf(std::int32_t weekday);

// "YYYY-MM-DD HH:MM:SS", every field zero-padded, the year to four digits.
std::string dateTimeText(DateTime moment);

// The moment written as "year/month/day/hour/minute" (an optional sixth field
// holds the second). Each field is read as a number and truncated; a missing or
// unreadable field counts 0, and each field is then limited to its range as
// makeDateTime does (day 31 of April is April 30, hour 24 is 23).
DateTime dateTimeFromText(std::string_view text);
