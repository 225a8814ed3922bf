#pragma once

// JSON text for the status bars that read an object per line (waybar).

#include <string>
#include <string_view>

// The text as a JSON string, quotes included: '"', '\' and the control
// characters escaped; every other byte passes as it is, so UTF-8 stays UTF-8.
std::string jsonString(std::string_view text);
