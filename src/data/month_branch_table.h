#pragma once

struct CalendarTables;

// Fills MonthBranchTable with the earthly branches in the order of the solar
// months, from the month that 立春 opens (寅) to the one of January (丑).
void buildMonthBranchTable(CalendarTables& tables);
