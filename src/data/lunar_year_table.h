#pragma once

struct CalendarTables;

// Fills LunarYearTable with the rows of the lunar years 1881 .. 2060, the
// first year in entry 1.
// The row of 2055 adds up to 382 days although the next new year comes 383
// days later; it stays as the almanac printed it.
void buildLunarYearTable(CalendarTables& tables);
