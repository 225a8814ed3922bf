#pragma once

// The statutory holidays of mainland China as the law itself gives them
// (全国年节及纪念日放假办法), before any announcement arranges a year: each
// holiday by the first day the law gives off. An announcement of a year
// moves days around these (official_days.h); for a year not announced they
// are all there is to go by.

#include "lunarcal/civil_day.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct StatutoryHoliday {
    std::string_view name; // 元旦, 春节, 清明节, 劳动节, 端午节, 中秋节, 国庆节
    lunarcal::CivilDate firstDayOff;
};

// The holidays of Gregorian year `year` under the law in force that year, in
// date order; a lunar holiday on the day of a fixed one comes after it (中秋节
// on 1 October is named 国庆节 first, as the notice for 2020 named that day).
//
// The law's versions, by the first day each holiday gives off:
// - from 1950 (the measures of 1949-12-23): 元旦 1 January, 春节 正月初一,
//   劳动节 1 May, 国庆节 1 October;
// - from 2008 (State Council decree 513): 春节 from 除夕, and 清明节 (the day
//   of the 清明 term), 端午节 (五月初五) and 中秋节 (八月十五) added;
// - from 2014 (decree 644): 春节 from 正月初一 again;
// - from 2025 (decree 795): 春节 from 除夕 again.
// None before 1950 or after 9999. A lunar holiday whose date the calendar cannot give (its
// lunar year beyond the calendar) is left out.
std::vector<StatutoryHoliday> statutoryHolidaysOf(std::int32_t year);
