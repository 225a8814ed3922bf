#pragma once

class QLineEdit;

// The box's content as a number, a real as typed; text that is no number
// reads as 0.
double boxNumber(const QLineEdit* box);
