#pragma once

// The lunar calendar service: conversions between Gregorian and lunar dates,
// lunar month lengths, solar terms, stem-branch names and the zodiac animal,
// over the Chinese calendar of src/lunarcal (its rules and accuracy are
// documented there).
//
// Every moment is a DateTime in China Standard Time (UTC+8). Every call
// returns a defined result for any argument: a year outside 100..9999, a lunar
// date that does not exist, a NaN or out-of-range DateTime. What each returns
// then is written beside it. Results for a year are computed once, on its
// first use (about a millisecond), and answered from a cache afterwards.
// Calls must come from one thread.

#include <cstdint>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/lunar_date.h"

// The Gregorian date (00:00) of lunar day `day` of month `month` of lunar year
// `lunarYear`, in the leap month when `isLeap` is set.
// A date that does not exist gives the nearest one that does: a leap flag for
// a month without a leap month gives the regular month, the month is limited
// to 1..12, the day to 1..the month's length, the lunar year to 99..9999; a
// result outside 0100-01-01..9999-12-31 is limited to that range.
DateTime lunarToSolar(std::int32_t lunarYear, std::int32_t month, std::int32_t day, bool isLeap);

// The lunar date of the moment's day; nothing when the moment is NaN or
// outside 0100-01-01 00:00 .. 9999-12-31 23:59:59.
std::optional<LunarDate> solarToLunar(DateTime moment);

// The day count (29 or 30) of the month, resolved as lunarToSolar resolves
// it: for a month that does not exist, the length of the month lunarToSolar
// would use.
std::int32_t lunarMonthLength(std::int32_t lunarYear, std::int32_t month, bool isLeap);

// The name of the solar term whose moment falls on that lunar day, or the
// empty text when none does. A lunar date that does not exist (a leap flag
// for a month without a leap month, a day past the month's length, month 0 or
// 13, a lunar year outside 99..9999) has no term: the empty text.
std::string solarTermName(std::int32_t lunarYear, std::int32_t month, std::int32_t day, bool isLeap);

// The name of the solar term whose moment falls on the civil day of `moment`,
// or the empty text when none does or the moment is NaN or out of range.
std::string solarTermNameOnDay(DateTime moment);

// The four pillars of a moment, two characters each ("甲子").
struct StemBranchNames {
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
};

// The year pillar changes at the moment of 立春, the month pillar at the moment
// of each month-opening term (节), the day pillar at 00:00, the hour pillar
// every two hours from 23:00; 23:00-23:59 is the 子 hour of the next day's
// stem. For a NaN or out-of-range moment all four names are empty.
StemBranchNames stemBranchNames(DateTime moment);

// The moment of term `n` of Gregorian year `year`: 1 立春 .. 22 冬至 in
// February..December, 23 小寒 and 24 大寒 in January of that year. The year is
// limited to 100..9999 and n to 1..24. From about 9400 on, Delta T and the
// drift of the Gregorian calendar move terms by days: 立春 can come on 31 January
// and, from about 9700, 小寒 on the last day of the December before.
DateTime solarTermMoment(std::int32_t year, std::int32_t n);

// The animal of the year pillar, one character ("龙"); the empty text for a
// NaN or out-of-range moment.
std::string zodiacAnimal(DateTime moment);
