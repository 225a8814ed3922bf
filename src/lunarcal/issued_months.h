#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lunarcal/chinese_month.h"

namespace lunarcal {

// The lunar years 1368..1928 follow the calendars the courts issued (the Ming
// 大统历, the Qing 时宪历, the Republic's almanacs) where those differ from the
// computation: the older methods put some new moons on another day and some
// leap months elsewhere. resources/issued-calendar holds them with their
// sources; tools/issued-calendar/write_tables.py makes tables/issued_months.h.
constexpr std::int32_t firstIssuedLunarYear = 1368;
constexpr std::int32_t lastIssuedLunarYear = 1928;

// The months of lunar year `lunarYear` as issued, in order; empty when the
// issued months are the computed ones (every year outside 1368..1928).
std::optional<std::vector<ChineseMonth>> issuedMonthsOf(std::int32_t lunarYear);

// The computed span of months ending in Gregorian year `gregorianYear` (from
// month 11 of the lunar year before) with the months of each lunar year that
// was issued otherwise replaced by the issued ones. A span holds months 11
// and 12 (and a leap month after either) of one lunar year and months 1..10
// (and a leap month after any) of the next, computed or issued alike, so the
// spans still follow on day by day.
MonthSpan withIssuedMonths(const MonthSpan& computed, std::int32_t gregorianYear);

}  // namespace lunarcal
