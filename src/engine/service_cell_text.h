#pragma once

#include <cstdint>
#include <string>

// The text under a day of the month grid, chosen as lunarCellText chooses it
// (festivals, terms and month starts by the same rules), from the lunar date
// the lunar calendar service gives the day instead of LunarYearTable. It
// serves every date of 0100-01-01..9999-12-31; on the days the table covers,
// 1881-01-30..2060-12-31, it gives the table's text, since the two agree on
// every one of them. Fields outside their range are limited first, as
// makeDateTime does.
std::string serviceCellText(std::int32_t year, std::int32_t month, std::int32_t day);
