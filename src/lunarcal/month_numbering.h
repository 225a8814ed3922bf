#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "lunarcal/chinese_month.h"
#include "lunarcal/civil_day.h"

namespace lunarcal {

// The rules that turn new moons and principal terms (中气) into numbered months.
// They see only civil days, so they can be checked on made-up spans.
//
// A span is given by `starts`: the first days of the months from the month that
// holds one winter solstice up to and including the first day of the month that
// holds the next, so 13 days for an ordinary span and 14 for one with a leap
// month. `principalTermDays` are the civil days of the principal terms.

// Whether the month from `firstDay` up to the day before `nextFirstDay` holds
// one of the principal terms.
bool holdsPrincipalTerm(CivilDay firstDay, CivilDay nextFirstDay, std::span<const CivilDay> principalTermDays);

// The position in the span (0 = the month-11 start) of its leap month: the first
// month without a principal term, in a span of 13 months only.
std::optional<std::size_t> leapMonthPosition(std::span<const CivilDay> starts,
                                             std::span<const CivilDay> principalTermDays);

// The months of a span with their numbers, leap flags, lengths and lunar years;
// the span begins with month 11 of lunar year `yearOfFirstMonth`. Starts beyond
// 14 are ignored; fewer than two give no months.
MonthSpan numberMonths(std::span<const CivilDay> starts, std::span<const CivilDay> principalTermDays,
                       std::int32_t yearOfFirstMonth);

}  // namespace lunarcal
