#pragma once

#include <cstdint>
#include <string>

// A text of `count` ASCII spaces; empty for a count of 0 or less.
std::string spaces(std::int32_t count);
