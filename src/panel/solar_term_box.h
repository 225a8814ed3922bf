#pragma once

struct WindowState;
class SpinEdit;

// The solar-term box at the bottom of the window: a term number 1..24 of a
// Gregorian year (1 立春 .. 22 冬至 from February to December, 23 小寒 and
// 24 大寒 in January of the same year) and a label with that term's moment
// and name. The screen puts the term of the selected half-month into it;
// the user may then look up another.

// The user changed the box's number: the label times that term of the
// selected moment's Gregorian year, while the box keeps what is typed.
void onSolarTermBoxTyped(WindowState& state, const SpinEdit& box);

// The box was left: it shows the number of the term its label times (a typed
// 30 reads 24, a 0 reads 1).
void onSolarTermBoxLeft(WindowState& state);
