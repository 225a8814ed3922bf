#pragma once

// How many days remain until the next statutory holiday, and whether a year's
// arrangement is still to be announced: for the window's panel, the tray's
// tooltip and varnadel-cli today.
//
// A holiday of an announced year starts on the first day of its break, the
// run of rest days the announcement joins to it: its first listed 休 day, or
// the weekend days just before it where the data leaves them unlisted (a
// Monday holiday starts on the Saturday before; 元旦 2024 on 2023-12-30). A
// break that holds two holidays (国庆节 and 中秋节 of 2025) is one countdown,
// named as its first listed day is. Every announced break counts, so the
// one-off 抗战胜利纪念日 of 2015 does too. A year not announced goes by the
// law's own days (statutory_holidays.h), which also start earlier where the
// announced days before them join them (a 1 January that falls on a Monday
// after an announced year starts on its Saturday).

#include "lunarcal/civil_day.h"

#include <cstdint>
#include <optional>
#include <string>

class OfficialDaysStore;

struct HolidayCountdown {
    // As the announcements name it: 元旦, 春节, 清明节, 劳动节, 端午节, 中秋节,
    // 国庆节 (and 抗战胜利纪念日 in 2015).
    std::string holiday;
    lunarcal::CivilDate firstDayOff;
    std::int32_t days = 0; // whole days from `today` to firstDayOff, > 0
    bool announced = false; // from the announced arrangement; false: from the law's own day
    friend bool operator==(const HolidayCountdown&, const HolidayCountdown&) = default;
};

// The next statutory holiday whose first day off comes after `today`: from the
// announced arrangement where its year is announced, from the law's own day
// otherwise. On a day of a break, whose first day is not after it, that is
// the holiday after the break. None past the calendar's end (9999), and none
// before the law (a day of 1948 has none; one of 1949 counts to 1950-01-01).
std::optional<HolidayCountdown> nextHoliday(lunarcal::CivilDate today);

// The same from the announcements of `store` rather than the program's.
std::optional<HolidayCountdown> nextHolidayIn(const OfficialDaysStore& store, lunarcal::CivilDate today);

// "2027年放假安排尚未公布" when `year`'s arrangement is not known (and the year
// is one the announcements could still cover, i.e. not before their first
// year), else empty. For the window's quiet line and the tray's tooltip.
std::string unannouncedYearNotice(std::int32_t year);
