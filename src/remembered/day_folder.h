#pragma once

// The folder of remembered days, $XDG_DATA_HOME/varnadel/days/ (by default
// ~/.local/share/varnadel/days/), in the vdir layout that vdirsyncer and
// other programs share: one iCalendar file per day, <UID>.ics. Another
// program may add, change or remove files there at any time; each question
// reads the folder anew.
//
// A file that cannot be read as a remembered day is named once in the
// reading's problems, skipped, and never rewritten or removed: only a day
// that was read is changed or removed, in its own file.

#include "remembered/remembered_day.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// varnadel/days in the user's data folder (userDataFolder); nothing without
// one.
std::optional<std::filesystem::path> rememberedDaysFolder();

struct StoredDay {
    RememberedDay day;
    std::filesystem::path file;
};

struct DayFolderReading {
    std::vector<StoredDay> days; // in the order of their file names
    // One line for each file skipped: "skipped /path/x.ics: not an iCalendar file".
    std::vector<std::string> problems;
};

// The days of the folder; a folder that does not exist holds none.
DayFolderReading readDayFolder(const std::filesystem::path& folder);

// A new UID, 128 random bits as a UUID ("3f1c…-…"), which also names the file.
std::string newDayUid();

// Why the change was not made (one line naming the file and the system's
// reason), or nothing when it was made whole.
using StoreProblem = std::optional<std::string>;

// Writes `day` into a new file of the folder, making the folder if need be;
// a file of the same name is never replaced.
StoreProblem addDay(const std::filesystem::path& folder, const RememberedDay& day, std::time_t stamp);

// Rewrites the stored day's file with `changed`, keeping what else it holds.
StoreProblem changeDay(const StoredDay& stored, const RememberedDay& changed, std::time_t stamp);

// Removes the stored day's file.
StoreProblem removeDay(const StoredDay& stored);
