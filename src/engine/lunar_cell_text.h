#pragma once

#include <cstdint>
#include <string>

struct AppState;

// The text under day `day` of viewMonth in viewYear: the lunar day name from
// LunarYearTable, replaced on special days. From weakest to strongest: day
// name, Gregorian festival, month-start text (正月小, 冬月大), solar term,
// lunar festival.
//
// Writes cellDate, cellLunar, cellLunarMonthName, cellText, cellSolarTerm,
// cellLunarFestival, cellGregorianFestival and viewDay. A day outside the
// table's range (see lunarTableRange; 1881-01-30 .. 2060-12-31) gives the
// empty text and leaves every field but cellDate as it was.
std::string lunarCellText(AppState& state, std::int32_t day);
