#pragma once

struct CalendarTables;

// Fills DayOfficerTable with the twelve day officers (建 … 闭), then
// OfficerAdviceTable with the 宜/忌 advice of each, entry k for officer k.
void buildOfficerTables(CalendarTables& tables);
