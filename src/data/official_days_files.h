#pragma once

// The files that renew the built-in official days without a new build: each
// in the built-in format (official_days_text.h), adding or replacing the
// whole years it covers, each of which it lists days for. A file is read
// whole or not at all: the first line that does not hold is named and the
// file ignored, so a half-read file never mixes with the rest. A file that
// replaces years of the built-in data is used but named with a warning, so
// that no announced year changes unseen. Nothing is ever written to them.

#include "data/official_days_store.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct OfficialDaysFileProblem {
    std::string file;
    std::int32_t line = 0; // 0: the file as a whole (it cannot be read)
    std::string what;
};

// "FILE:LINE: what", or "FILE: what" for the file as a whole.
std::string problemText(const OfficialDaysFileProblem& problem);

// varnadel/official-days.tsv in the XDG base directories, the least weighty
// first, so that a later one replaces the years an earlier one covers too:
// each of $XDG_DATA_DIRS (/usr/local/share:/usr/share) from the last to the
// first, each of $XDG_CONFIG_DIRS (/etc/xdg) likewise, then the user's
// $XDG_DATA_HOME (~/.local/share). Relative folders are ignored, as the XDG
// base directory rules ask.
std::vector<std::filesystem::path> officialDaysPlaces();

// The file's text read and checked; a file that is not there is no problem
// for the caller to report but still an answer (nullopt text, no problem).
struct OfficialDaysFile {
    std::optional<OfficialDaysText> text;
    std::optional<OfficialDaysFileProblem> problem;
};
OfficialDaysFile readOfficialDaysFile(const std::filesystem::path& file);

// The warning for a file whose years line takes years of the built-in data,
// naming those years on that line: "warning: replaces the built-in days of
// 2025..2026"; none when the file only adds years.
std::optional<OfficialDaysFileProblem> builtInYearsWarning(const std::filesystem::path& file,
                                                           const OfficialDaysText& text);

struct LoadedOfficialDays {
    OfficialDaysStore store;
    std::vector<OfficialDaysFileProblem> problems; // one for each file ignored
    std::vector<OfficialDaysFileProblem> warnings; // one for each file used that replaces built-in years
};

// The built-in data renewed by each of `files` in turn.
LoadedOfficialDays loadOfficialDays(const std::vector<std::filesystem::path>& files);
