#pragma once

// How many terminal columns a UTF-8 text takes. East Asian wide and fullwidth
// characters (Chinese, Japanese and Korean script, fullwidth forms) take two
// columns, every other character one; a malformed byte counts as one
// character of one column, so a bad text still lines up predictably.

#include <cstdint>
#include <string>
#include <string_view>

std::int32_t displayWidth(std::string_view text);

// The text preceded by spaces up to `width` columns; a wider text is returned
// as it is.
std::string rightAligned(std::string_view text, std::int32_t width);
