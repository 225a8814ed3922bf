#pragma once

#include <string>
#include <vector>

// The renewing files of the official days that were found but ignored, a
// notice each naming the file and its first bad line, and those used in the
// place of built-in years, a notice each naming them, for the window's text
// panel at start-up (never a dialog); empty when there are none.
std::vector<std::string> officialDaysNotices();
