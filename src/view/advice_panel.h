#pragma once

#include <QString>

struct AppState;

// The advice panel (编辑框1) under the month: the day officer's advice and the
// lunar mansion's verse of the highlighted day.

// The officer's advice, a line break, a line of 28 equals signs, a line
// break and the mansion's verse, for entries `officer` (1..12) and `mansion`
// (1..28) of the tables; an entry outside its table gives an empty part.
QString adviceText(const AppState& state, int officer, int mansion);

// Writes the advice of day `day` of viewMonth in viewYear into the panel when
// the officer or the mansion option is ticked; with neither it leaves the
// panel alone. Reads the officer and mansion the cell painter has just
// computed and computes the one its option did not.
void writeAdvicePanel(AppState& state, int day);
