#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "lunarcal/civil_day.h"

namespace lunarcal {

// One month of the Chinese calendar. `lunarYear` is the number of the lunar
// year it belongs to (the Gregorian year in which that lunar year begins);
// a leap month carries the number of the month before it.
struct ChineseMonth {
    CivilDay firstDay = 0;
    std::int32_t lunarYear = 0;
    std::int32_t number = 0;
    bool isLeap = false;
    std::int32_t length = 0;

    friend bool operator==(const ChineseMonth&, const ChineseMonth&) = default;
};

// The months from one month-11 start up to the next: 12 of them, or 13 in a
// span with a leap month.
class MonthSpan {
public:
    static constexpr std::size_t capacity = 13;

    void append(const ChineseMonth& month)
    {
        if (count_ < capacity) {
            months_[count_++] = month;
        }
    }

    std::span<const ChineseMonth> months() const { return {months_.data(), count_}; }

private:
    std::array<ChineseMonth, capacity> months_{};
    std::size_t count_ = 0;
};

}  // namespace lunarcal
