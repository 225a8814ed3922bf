#pragma once

// The folder of remembered days as the terminal reads it: each file that
// cannot be read named on standard error in one line, the rest answered.

#include "remembered/day_folder.h"

#include <optional>
#include <ostream>

inline constexpr int exitNotWritten = 1;

// The folder from the environment; nothing, after a line on `err`, without a
// home folder.
std::optional<std::filesystem::path> dayFolderOrReport(std::ostream& err);

// The days of `folder`; one line on `err` for each file skipped. Nothing,
// after one line on `err`, when the folder cannot be read: no days would be
// a wrong answer then.
std::optional<std::vector<StoredDay>> readDaysReporting(const std::filesystem::path& folder, std::ostream& err);
