#pragma once

struct CalendarTables;

// Fills LunarYearTable with the rows of the lunar years 1881 .. 2060, the
// first year in entry 1.
void buildLunarYearTable(CalendarTables& tables);
