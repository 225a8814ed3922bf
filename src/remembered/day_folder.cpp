/*
 * Lists the folder's .ics day files and reads them into days, and adds, rewrites or removes one
 * day's file at a time. dayFilesOf first stats the folder, then gathers the day file names in name
 * order. DayFolderReader::readSome looks up each listed file in known_ by path and identity,
 * parses only files that are new or changed, within a budget, and then replaces known_ with what
 * this pass listed, so files that are gone drop out. read, readDayFolder and currentRememberedDays
 * wrap that with an unlimited budget; the store functions return a StoreOutcome that
 * storeProblemText turns into one line.
 */
#include "remembered/day_folder.h"

#include "data/user_data_folder.h"
#include "engine/whole_file.h"
#include "remembered/day_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileExtension = ".ics";

// A name starting with a dot, such as a temporary ".a.ics", is left out even with the right
// extension.
bool isDayFileName(const fs::path& file)
{
    const std::string name = file.filename().string();
    return file.extension() == fileExtension && !name.starts_with('.');
}

// A link on the way to a missing folder that names nothing: the folder is
// not merely not made yet, it is elsewhere (a synced folder not mounted).
std::optional<FolderProblem> danglingLinkOnTheWay(const fs::path& folder)
{
    // Walks from the folder up through its parents, stopping at the root, and reports the first
    // link whose target does not exist.
    for (fs::path step = folder; !step.empty() && step != step.root_path(); step = step.parent_path()) {
        std::error_code error;
        // fs::exists follows the link, so a link whose target is missing passes this test; a
        // failed status is not a link and is skipped.
        if (!fs::is_symlink(fs::symlink_status(step, error)) || fs::exists(step, error))
            continue;
        return FolderProblem{FolderProblem::Kind::danglingLink, folder, {}, step, fs::read_symlink(step, error)};
    }
    return std::nullopt;
}

// Why the folder cannot be listed; nothing when it can, or when it does not
// exist at all (no day was ever kept).
std::optional<FolderProblem> folderProblemOf(const fs::path& folder)
{
    // stat follows links, so a link to a folder counts as a folder.
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        // A missing folder is no problem, since no day may have been kept yet, unless a dangling
        // link on the way explains it.
        if (errno == ENOENT)
            return danglingLinkOnTheWay(folder);
        return FolderProblem{FolderProblem::Kind::unreadable, folder, std::strerror(errno), {}, {}};
    }
    if (!S_ISDIR(status.st_mode))
        return FolderProblem{FolderProblem::Kind::notAFolder, folder, {}, {}, {}};
    return std::nullopt;
}

struct DayFileList {
    std::vector<fs::path> files; // in name order
    std::optional<FolderProblem> folderProblem;
};

DayFileList dayFilesOf(const fs::path& folder)
{
    DayFileList list;
    list.folderProblem = folderProblemOf(folder);
    std::error_code error;
    // A folder that does not exist yields an empty list and no problem.
    if (list.folderProblem || !fs::exists(folder, error))
        return list;
    for (fs::directory_iterator entry{folder, error}; !error && entry != fs::directory_iterator{};
         entry.increment(error)) {
        if (isDayFileName(entry->path()))
            list.files.push_back(entry->path());
    }
    // On a listing error the partial list is dropped, so a half-read folder never yields days.
    if (error) {
        list.files.clear();
        list.folderProblem = FolderProblem{FolderProblem::Kind::unreadable, folder, error.message(), {}, {}};
    }
    // Sorting by path gives name order, and with it the order of the reading's days.
    std::sort(list.files.begin(), list.files.end());
    return list;
}

} // namespace

std::optional<fs::path> rememberedDaysFolder()
{
    const std::optional<fs::path> data = userDataFolder();
    if (!data)
        return std::nullopt;
    return *data / "varnadel" / "days";
}

std::vector<RememberedDay> daysOf(std::span<const StoredDay> stored)
{
    std::vector<RememberedDay> days;
    days.reserve(stored.size());
    for (const StoredDay& one : stored)
        days.push_back(one.day);
    return days;
}

std::optional<DayFolderReading> DayFolderReader::readSome(const fs::path& folder, std::size_t parseBudget)
{
    DayFileList list = dayFilesOf(folder);
    // Becomes known_ below; files not listed on this pass are never carried into it, so deleted
    // files drop out.
    std::map<fs::path, KnownFile> stillThere;
    bool whole = true;
    for (const fs::path& file : list.files) {
        const std::optional<FileIdentity> identity = identityOf(file);
        auto known = known_.find(file);
        // An unchanged identity moves the cached entry over without parsing; a file whose identity
        // cannot be taken is always parsed again.
        if (known != known_.end() && identity && known->second.identity == *identity) {
            stillThere.insert(known_.extract(known));
            continue;
        }
        // With the budget used up, the file is left out of stillThere, so the next call still sees
        // it as unparsed and parses it.
        if (parseBudget == 0) {
            whole = false;
            continue;
        }
        --parseBudget;
        const DayFileBytes bytes = readDayFileBytes(file);
        // A file whose bytes could not be read is kept with the read problem in place of a day.
        DayFileReading day = bytes.bytes ? readDayFile(*bytes.bytes) : DayFileReading{std::nullopt, bytes.problem};
        // Without an identity the file is stored with an empty one, and the check above sends it
        // to the parser again next time.
        stillThere[file] = {identity.value_or(FileIdentity{}), std::move(day.day), std::move(day.problem)};
    }
    known_ = std::move(stillThere);
    // What was parsed so far stays in known_, so the next call carries on from there.
    if (!whole)
        return std::nullopt;
    DayFolderReading reading;
    reading.folderProblem = std::move(list.folderProblem);
    for (const auto& [file, known] : known_) {
        if (known.day)
            reading.days.push_back({*known.day, file});
        else
            reading.problems.push_back("skipped " + file.string() + ": " + known.problem);
    }
    return reading;
}

DayFolderReading DayFolderReader::read(const fs::path& folder)
{
    // With the largest budget the loop can never run out, so readSome always returns a reading
    // here.
    return *readSome(folder, std::numeric_limits<std::size_t>::max());
}

DayFolderReading readDayFolder(const fs::path& folder)
{
    // A new reader knows no files, so every file is parsed.
    return DayFolderReader{}.read(folder);
}

std::vector<RememberedDay> currentRememberedDays()
{
    const std::optional<fs::path> folder = rememberedDaysFolder();
    return folder ? daysOf(readDayFolder(*folder).days) : std::vector<RememberedDay>{};
}

std::string newDayUid()
{
    std::random_device source;
    std::array<unsigned char, 16> bits{};
    for (unsigned char& byte : bits)
        byte = static_cast<unsigned char>(source());
    bits[6] = static_cast<unsigned char>((bits[6] & 0x0F) | 0x40); // version 4: random
    bits[8] = static_cast<unsigned char>((bits[8] & 0x3F) | 0x80); // the RFC 4122 variant
    std::string uid;
    for (std::size_t at = 0; at < bits.size(); ++at) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping of 32 hex digits.
        if (at == 4 || at == 6 || at == 8 || at == 10)
            uid += '-';
        constexpr std::string_view digits = "0123456789abcdef";
        uid += digits[bits[at] >> 4];
        uid += digits[bits[at] & 0x0F];
    }
    return uid;
}

std::string folderProblemText(const FolderProblem& problem)
{
    const std::string start = "cannot read the folder " + problem.folder.string() + ": ";
    switch (problem.kind) {
    case FolderProblem::Kind::unreadable:
        return start + problem.systemReason;
    case FolderProblem::Kind::notAFolder:
        return start + "it is not a folder";
    case FolderProblem::Kind::danglingLink:
        return start + problem.link.string() + " is a link to " + problem.target.string() + ", which does not exist";
    }
    // Reached only for a kind value outside the enumeration.
    return start;
}

std::string storeProblemText(const StoreProblem& problem)
{
    const std::string path = problem.path.string();
    switch (problem.failure) {
    case StoreFailure::folderNotMade:
        return "cannot make the folder " + path + ": " + problem.systemReason;
    case StoreFailure::notWritten:
        return "cannot write " + path + ": " + problem.systemReason;
    case StoreFailure::noDateInFirstYear:
        return "cannot write " + path + ": the day has no date in its first year";
    case StoreFailure::noLongerReadable:
        return "cannot write " + path + ": it is no longer a remembered day that Varnadel can read";
    case StoreFailure::notRemoved:
        return "cannot remove " + path + ": " + problem.systemReason;
    }
    return {};
}

StoreOutcome addDay(const fs::path& folder, const RememberedDay& day, std::time_t stamp)
{
    // The file is named by the UID, e.g. "<uid>.ics".
    const fs::path file = folder / (day.uid + std::string{fileExtension});
    std::error_code error;
    // create_directories leaves no error when the folder already exists.
    fs::create_directories(folder, error);
    if (error)
        return StoreProblem{StoreFailure::folderNotMade, folder, error.message()};
    const std::optional<std::string> text = newDayFileText(day, stamp);
    if (!text)
        return StoreProblem{StoreFailure::noDateInFirstYear, file, {}};
    if (WholeFileProblem problem = writeNewWholeFile(file, *text))
        return StoreProblem{StoreFailure::notWritten, file, std::move(*problem)};
    return std::nullopt;
}

StoreOutcome changeDay(const StoredDay& stored, const RememberedDay& changed, std::time_t stamp)
{
    // The file is read again as it is now, so that content added by other programs since the last
    // reading is kept.
    const DayFileBytes previous = readDayFileBytes(stored.file);
    if (!previous.bytes)
        return StoreProblem{StoreFailure::notWritten, stored.file, previous.problem};
    const std::optional<std::string> text = changedDayFileText(changed, stamp, *previous.bytes);
    // Nothing comes back when the file's current content no longer reads as a remembered day.
    if (!text)
        return StoreProblem{StoreFailure::noLongerReadable, stored.file, {}};
    if (WholeFileProblem problem = writeWholeFile(stored.file, *text))
        return StoreProblem{StoreFailure::notWritten, stored.file, std::move(*problem)};
    return std::nullopt;
}

StoreOutcome removeDay(const StoredDay& stored)
{
    // The system's reason is taken from errno right after unlink fails.
    if (::unlink(stored.file.c_str()) != 0)
        return StoreProblem{StoreFailure::notRemoved, stored.file, std::strerror(errno)};
    return std::nullopt;
}
