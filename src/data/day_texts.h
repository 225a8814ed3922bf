#pragma once

// The texts a status line and a tooltip show for one day, made from its
// facts: varnadel-cli today and the window's tray icon write these, so the
// two never disagree.

#include "data/day_facts.h"
#include "lunarcal/civil_day.h"

#include <cstdint>
#include <optional>
#include <string>

// One line: 2024-02-10 星期六 甲辰龙年正月初一 春节 休 距雨水9天
std::string dayLine(const lunarcal::CivilDate& date, const DayFacts& facts);

// A few lines: the date and weekday, the lunar date and year, then the
// festivals, the term, the official holiday, the days to the next statutory
// holiday, the notice of a year not announced and the next term where the
// day has them.
std::string dayTooltip(const lunarcal::CivilDate& date, const DayFacts& facts);

// The number of days as text; the empty text for none.
std::string daysText(const std::optional<std::int32_t>& days);
