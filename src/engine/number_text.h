#pragma once

#include <string>
#include <string_view>

// The number written in decimal text: optional spaces around it, an optional
// sign, digits with an optional fraction and exponent. Any other text, and a
// number too large for a double, reads as 0.
double numberFromText(std::string_view text);

// The shortest decimal text that reads back as the same number ("5", "2.5").
std::string textFromNumber(double value);
