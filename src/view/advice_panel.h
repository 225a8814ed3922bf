#pragma once

#include <QString>

#include <cstdint>

struct WindowState;
struct CalendarTables;

// The advice panel (编辑框1) under the month: the day officer's advice and the
// lunar mansion's verse of the highlighted day.

// The officer's advice, a line break, a line of 28 equals signs, a line
// break and the mansion's verse, for entries `officer` (1..12) and `mansion`
// (1..28) of the tables; an entry outside its table gives an empty part.
QString adviceText(const CalendarTables& tables, int officer, int mansion);

// Writes the advice of day `day` of `month` in viewYear into the panel when
// the officer or the mansion option is ticked: the day's officer's advice
// and its mansion's verse, whichever of the two is ticked. With neither it
// leaves the panel alone.
void writeAdvicePanel(WindowState& state, std::int32_t month, std::int32_t day);
