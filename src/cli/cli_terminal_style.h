#pragma once

// Colour and reverse video for a terminal, as ANSI SGR escape sequences.

#include <string>
#include <string_view>

// Whether output may carry escape codes: only when it goes to a terminal, and
// never while the NO_COLOR variable holds a value (https://no-color.org; an
// empty value counts as unset there). `noColorValue` is that variable's value,
// or nullptr when it is not set.
bool colourWanted(bool outputIsTerminal, const char* noColorValue);

// colourWanted for this process's standard output and environment.
bool standardOutputWantsColour();

enum class TextColour { normal, red, blue };

struct TextStyle {
    TextColour colour = TextColour::normal;
    bool reversed = false;
};

// The text between the escape sequences of `style` and a reset; a normal,
// unreversed style leaves the text as it is.
std::string styled(std::string_view text, TextStyle style);
