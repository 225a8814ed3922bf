#pragma once

#include <cstdint>

struct WindowState;

// The solar-term box at the bottom of the window: a term number 1..24 of a
// Gregorian year (1 立春 .. 22 冬至 from February to December, 23 小寒 and
// 24 大寒 in January of the same year) and a label with that term's moment
// and name.

// The term of the half-month holding day `day` of month `month` (1..12), the
// late half starting on the 16th: January 23 or 24, month m from February on
// 2m - 3 or 2m - 2 (15 February 1, 16 February 2, 31 December 22).
std::int32_t halfMonthTermNumber(std::int32_t month, std::int32_t day);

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
