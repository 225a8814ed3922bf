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

#include "remembered/day_file_bytes.h"
#include "remembered/remembered_day.h"

#include <ctime>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// varnadel/days in the user's data folder (userDataFolder); nothing without
// one.
std::optional<std::filesystem::path> rememberedDaysFolder();

struct StoredDay {
    RememberedDay day;
    std::filesystem::path file;

    friend bool operator==(const StoredDay&, const StoredDay&) = default;
};

// The days alone, in the same order, for the questions that need no file.
std::vector<RememberedDay> daysOf(std::span<const StoredDay> stored);

// The days of the user's folder as it is now, for a run without a window
// that keeps them; a file that cannot be read is left out (varnadel-cli names
// it).
std::vector<RememberedDay> currentRememberedDays();

// Why the folder itself could not be read. Then there are no days, and that
// is not an empty folder: the terminal fails and the window says so.
struct FolderProblem {
    enum class Kind {
        unreadable,   // the system's reason says why ("Permission denied")
        notAFolder,   // a file stands under its name
        danglingLink, // `link`, on the way to it, names `target`, which does not exist
    };
    Kind kind = Kind::unreadable;
    std::filesystem::path folder;
    std::string systemReason;
    std::filesystem::path link;
    std::filesystem::path target;

    friend bool operator==(const FolderProblem&, const FolderProblem&) = default;
};

// The problem as one English line naming the folder, as the terminal says it.
std::string folderProblemText(const FolderProblem& problem);

struct DayFolderReading {
    std::vector<StoredDay> days; // in the order of their file names
    // One line for each file skipped: "skipped /path/x.ics: not an iCalendar file".
    std::vector<std::string> problems;
    std::optional<FolderProblem> folderProblem;
};

// Reads the folder again and again, parsing only the files that changed
// since its last reading (another inode, size or time): a sync that brings
// one day to a folder of thousands costs one file's parse.
class DayFolderReader {
public:
    // The folder as it is now; a folder that does not exist holds none.
    DayFolderReading read(const std::filesystem::path& folder);

    // As read, parsing at most `parseBudget` changed files: nothing while
    // some changed file is still unparsed, so that a caller can read a large
    // folder in slices and take the days only when they are whole.
    std::optional<DayFolderReading> readSome(const std::filesystem::path& folder, std::size_t parseBudget);

private:
    struct KnownFile {
        FileIdentity identity;
        std::optional<RememberedDay> day;
        std::string problem;
    };

    std::map<std::filesystem::path, KnownFile> known_;
};

// A reading with nothing known beforehand.
DayFolderReading readDayFolder(const std::filesystem::path& folder);

// A new UID, 128 random bits as a UUID ("3f1c…-…"), which also names the file.
std::string newDayUid();

// Why a change was not made: the step that failed, the file or folder it
// failed on and, where the system gave one, its reason in its own words
// ("Permission denied"). The terminal and the window each say it in their
// own language from these parts.
enum class StoreFailure {
    folderNotMade,
    notWritten,
    noDateInFirstYear, // the rule names no day in its first year
    noLongerReadable,  // another program made the file something else since it was read
    notRemoved,
};

struct StoreProblem {
    StoreFailure failure = StoreFailure::notWritten;
    std::filesystem::path path;
    std::string systemReason;
};

// Nothing when the change was made whole.
using StoreOutcome = std::optional<StoreProblem>;

// The problem as one English line naming the path, as the terminal says it.
std::string storeProblemText(const StoreProblem& problem);

// Writes `day` into a new file of the folder, making the folder if need be;
// a file of the same name is never replaced.
StoreOutcome addDay(const std::filesystem::path& folder, const RememberedDay& day, std::time_t stamp);

// Rewrites the stored day's file with `changed`, keeping what else it holds.
StoreOutcome changeDay(const StoredDay& stored, const RememberedDay& changed, std::time_t stamp);

// Removes the stored day's file.
StoreOutcome removeDay(const StoredDay& stored);
