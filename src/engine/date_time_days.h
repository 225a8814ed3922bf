#pragma once

#include <cstdint>

#include "core/date_time.h"

// 1 = Sunday .. 7 = Saturday.
std::int32_t weekdayOf(DateTime moment);

// Calendar days from the day of `from` to the day of `to` (negative when `to`
// is earlier); the times of day do not count.
std::int32_t wholeDaysBetween(DateTime from, DateTime to);
