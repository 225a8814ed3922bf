#pragma once

#include <cstdint>

class QLineEdit;

// Numbers typed into the boxes are reals: a typed 2009 may arrive as
// 2008.99999999 after a conversion, so bounds are compared with a tolerance
// of 1e-7, and an integer is the real truncated toward zero.

// The box's content as a number; text that is no number reads as 0.
double boxNumber(const QLineEdit* box);

// The box's number truncated toward zero.
std::int32_t boxInteger(const QLineEdit* box);

// value >= bound, within the tolerance.
bool atLeast(double value, double bound);

// value <= bound, within the tolerance.
bool atMost(double value, double bound);

// lowest <= value <= highest, within the tolerance.
bool withinRange(double value, double lowest, double highest);
