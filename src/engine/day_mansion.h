#pragma once

// The lunar mansion (二十八宿) of a date: a cycle of 28 days that runs on
// without a break in both directions from 2000-01-01, whose mansion is 胃
// (entry 17). Since 28 is four weeks, each mansion keeps its weekday (角 falls
// on Thursdays, 胃 on Saturdays).

#include <cstdint>
#include <string>


// The mansion entry (1..28) of the day `daysFromReference` days after
// 2000-01-01; negative counts go back before it. Defined for every value.
std::int32_t mansionPosition(std::int32_t daysFromReference);

// The mansion entry (1..28) of a date. The fields are first limited to a real
// date (year 100..9999, day to the month's length).
std::int32_t mansionPositionOf(std::int32_t year, std::int32_t month, std::int32_t day);

// A day's mansion: its entry (mansionName, mansionVerse), its name, and
// whether the grid draws it as auspicious.
struct DayMansion {
    std::int32_t mansionIndex = 0;
    std::string name;
    bool auspicious = false;

    friend bool operator==(const DayMansion&, const DayMansion&) = default;
};

DayMansion dayMansion(std::int32_t year, std::int32_t month, std::int32_t day);
