#pragma once

#include "engine/month_page.h"

#include <QString>

#include <cstdint>

// What a screen reader says of the month view: every cell as the whole day in
// words, from the same values the cells are painted from, so that what is
// heard is what is shown.

// "2026年10月"
QString spokenMonthName(const MonthPage& page);

// 星期日 .. 星期六 for column 0 .. 6.
QString spokenWeekdayName(std::int32_t column);

// The day of `cell`, a cell of `page`: its date and weekday, its lunar date,
// festivals and solar term where the cell shows a lunar text, the official
// rest or make-up workday the cell marks, the remembered days on it
// ("纪念日：妈妈生日"), then the stem-branch name, officer and mansion the
// cell shows, e.g. "2026年10月1日 星期四 农历八月廿一 国庆节 休". "今天" follows
// the weekday of day `today`. A cell that holds no day is "空白".
QString spokenDayName(const MonthPage& page, const MonthCell& cell, std::int32_t today);
