#pragma once

// The check of a holiday's name in an official-days file: the name is shown
// in the window, written by the commands (in JSON too) and put in terminal
// lines, so it must be well-formed UTF-8 without control characters, which
// would break a line or drive the terminal.

#include <optional>
#include <string>
#include <string_view>

// What is wrong with the name, as an official-days file's problem says it;
// none for a good name. An empty name is the caller's to refuse.
std::optional<std::string> holidayNameProblem(std::string_view name);
