#pragma once

#include <ostream>
#include <span>
#include <string_view>

// Runs varnadel-cli with its arguments (without the program name); returns the
// exit code: 0 on success, 2 for bad arguments.
int runCli(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);
