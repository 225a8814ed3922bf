#pragma once

#include <cstdint>

struct WindowState;

// The solar-term box at the bottom of the window: a term number 1..24 of a
// Gregorian year (1 立春 .. 22 冬至 from February to December, 23 小寒 and
// 24 大寒 in January of the same year) and a label with that term's moment
// and name.

// Writes the term of the selected moment's half-month into the box, whose
// change shows its moment, and shows it directly as well.
void fillSolarTermBox(WindowState& state);

// The box's content changed: shows "moment name" of the term with the box's
// number. The year is the one typed in Gregorian input; in lunar input, where
// the year box holds a lunar year, the Gregorian year of the selected moment.
// The name is that of the term whose moment falls on the moment's own civil
// day, so that the label never names another term than the one it times.
void showSolarTermMoment(WindowState& state);

// The box was left: it shows the number of the term its label times (a typed
// 30 reads 24, a 0 reads 1).
void onSolarTermBoxLeft(WindowState& state);
