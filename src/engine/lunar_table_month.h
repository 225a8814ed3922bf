#pragma once

// A lunar month looked up in LunarYearTable where its rows reach, and asked of
// the lunar calendar otherwise. The rows are written from the calendar's own
// months and a test holds them to it, so both give the same month; the table
// answers without the astronomy of a year, which is most of the time of one
// conversion in a fresh process.

#include <cstdint>
#include <optional>

#include "core/calendar_tables.h"
#include "lunarcal/chinese_month.h"

// Month `number` of lunar year `lunarYear`, its leap month when `isLeap`, as
// lunarcal::ChineseCalendar::month gives it: empty when the year has no such
// month or the calendar does not cover the year.
std::optional<lunarcal::ChineseMonth> lunarMonthByTable(const LunarYearRows& table, std::int32_t lunarYear,
                                                        std::int32_t number, bool isLeap);
