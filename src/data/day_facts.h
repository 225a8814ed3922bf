#pragma once

// What a status line, a tooltip or a script says of one day: its weekday, its
// lunar date, the lunar year's name, its term, festivals and official holiday, and
// the next solar term and statutory holiday. Lunar dates and terms come from
// the lunar calendar service, festivals from the engine's festival rules,
// holidays from the announcements (official_days.h).

#include "data/holiday_countdown.h"
#include "lunarcal/civil_day.h"

#include <cstdint>
#include <optional>
#include <string>

struct DayFacts {
    std::string weekday; // 星期六
    std::string lunar; // 正月初一, 闰冬月初一
    // The lunar year's stem-branch and animal, 甲辰 and 龙, as a lunar date
    // names its year: they change at 春节 (the year pillar changes at 立春).
    std::string ganzhi;
    std::string animal;
    std::string term; // the solar term whose moment falls on the day
    std::string festival; // the day's festivals, lunar first, a space apart
    std::string holiday; // 休 or 班; empty on an ordinary day or a year not covered
    std::string holidayName;
    std::string nextTerm; // the first term on a later day
    std::optional<std::int32_t> daysToNextTerm; // none past the year 9999
    std::optional<HolidayCountdown> nextHoliday; // none when no holiday follows (holiday_countdown.h)
    // 2027年放假安排尚未公布, for the day's own year, or else for the next year
    // when the next holiday is counted by the law's own day (from the first day
    // of 国庆节 of the newest announced year on); empty otherwise.
    std::string unannouncedNotice;
};

// The facts of a real date of the years 100..9999.
DayFacts dayFactsOf(lunarcal::CivilDate date);
