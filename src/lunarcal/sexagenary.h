#pragma once

#include <cstdint>
#include <string>

#include "lunarcal/civil_day.h"

namespace lunarcal {

// Positions in the sixty-fold stem-branch cycle: 0 is 甲子, 1 乙丑, ... 59 癸亥.
// Every function returns a position in 0..59 for any argument.
using CyclePosition = std::int32_t;

// The name of a position, two characters such as "甲子"; a position outside
// 0..59 is taken modulo 60.
std::string sexagenaryName(CyclePosition position);

// The zodiac animal of the position's branch, one character such as "鼠".
std::string zodiacAnimalOf(CyclePosition position);

// The year that begins at 立春 of Gregorian year `pillarYear` (1984 is 甲子).
CyclePosition yearCyclePosition(std::int32_t pillarYear);

// Month `solarMonth` (0 = the 寅 month from 立春, .. 11 = the 丑 month from the
// 小寒 of the next January) of the year that begins at 立春 of `pillarYear`.
CyclePosition monthCyclePosition(std::int32_t pillarYear, std::int32_t solarMonth);

// The civil day (2000-01-01 is 戊午).
CyclePosition dayCyclePosition(CivilDay day);

// The double hour that holds `hour` (0..23) of the day whose day position is
// `stemDay`. The caller passes the next day's position for 23:00-23:59.
CyclePosition hourCyclePosition(CyclePosition stemDay, std::int32_t hour);

}  // namespace lunarcal
