#pragma once

// Whether a text read from a file another program may have written can stand
// as one line of the program's output: well-formed UTF-8 without control
// characters, which would break a line, a JSON string or drive a terminal.

#include <optional>
#include <string_view>

enum class LineTextFault { notUtf8, control };

struct LineTextProblem {
    LineTextFault fault = LineTextFault::notUtf8;
    // The control character, for LineTextFault::control.
    char32_t point = 0;
};

// The first fault of `text`; none for a good line (the empty text included).
// Overlong forms, surrogates and values past U+10FFFF are not UTF-8; C0 and
// C1 controls, DEL and the line and paragraph separators are controls.
std::optional<LineTextProblem> lineTextProblem(std::string_view text);
