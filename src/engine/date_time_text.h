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
