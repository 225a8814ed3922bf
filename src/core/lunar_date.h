#pragma once

#include <cstdint>

// A date of the Chinese lunar calendar. `year` is the number of the lunar year,
// equal to the Gregorian year in which it begins; `isLeap` marks the leap month
// that follows month `month`.
struct LunarDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    bool isLeap = false;

    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};
