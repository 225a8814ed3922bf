#pragma once

#include "engine/date_time_parts.h"

#include <chrono>

// How long from `now` until just past the next midnight. The clock reads
// whole seconds: a timer set to it fires just past midnight, never on the
// last second of the day before.
inline std::chrono::milliseconds untilMidnight(const DateTimeParts& now)
{
    constexpr int secondsPerDay = 86'400;
    constexpr std::chrono::milliseconds pastMidnight{500};
    const int secondOfDay = now.hour * 3600 + now.minute * 60 + now.second;
    return std::chrono::seconds(secondsPerDay - secondOfDay) + pastMidnight;
}
