#pragma once

#include <cstdint>
#include <string_view>

// The festival of a Gregorian month and day, or the empty text. Three of them
// fall on a weekday of a week of the month (母亲节 on the Sunday among days
// 8..14 of May), so the weekday of the date is given too, 1 = Sunday .. 7 =
// Saturday.
std::string_view gregorianFestivalName(std::int32_t month, std::int32_t day, std::int32_t weekday);
