#pragma once

struct CalendarTables;

// Fills MansionTable with the 28 lunar mansions from 角, then MansionGoodFlags
// (1 for an auspicious mansion), then MansionVerseTable, all by mansion number.
void buildMansionTables(CalendarTables& tables);
