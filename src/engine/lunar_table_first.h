#pragma once

// Lunar months and dates read from the rows of LunarYearTable where they
// reach, and asked of the lunar calendar otherwise. The rows are written from
// the calendar's own months and tests hold them to it, so both give the same
// answer; the rows give it without the astronomy of a year, which is most of
// the time of a one-date command in a fresh process.

#include "core/date_time.h"
#include "core/lunar_date.h"
#include "lunarcal/chinese_month.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Month `number` of lunar year `lunarYear`, its leap month when `isLeap`, as
// lunarcal::ChineseCalendar::month gives it: empty when the year has no such
// month or the calendar does not cover the year. `rows` are the lunar year
// table's rows in order (see lunarTableRange for the years they cover).
std::optional<lunarcal::ChineseMonth> lunarMonthByTable(std::span<const std::string_view> rows,
                                                        std::int32_t lunarYear, std::int32_t number,
                                                        bool isLeap);

// The lunar date of the moment's day as solarToLunar gives it: empty where
// solarToLunar returns 0.
std::optional<LunarDate> lunarDateByTable(std::span<const std::string_view> rows, DateTime moment);
