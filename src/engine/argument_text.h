#pragma once

#include <string>
#include <string_view>

// An argument between single quotes, as a one-line message names it. The
// control characters a shell can pass in an argument ($'a\nb') are written as
// escapes (\n, \t, \r, \x1b), so that the message stays one line and nothing
// in it moves a terminal's cursor or changes its colours. Other bytes stay as
// they are.
std::string quotedArgument(std::string_view argument);
