#include "remembered/day_folder.h"

#include "data/user_data_folder.h"
#include "engine/whole_file.h"
#include "remembered/day_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view fileExtension = ".ics";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The file's bytes, or why they could not be read (the system's words).
std::optional<std::string> readBytes(const fs::path& file, std::string& problem)
{
    const std::unique_ptr<std::FILE, FileCloser> input{std::fopen(file.c_str(), "rbe")};
    if (!input) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 8192> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), input.get())) > 0)
        bytes.append(buffer.data(), got);
    if (std::ferror(input.get())) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

bool isDayFileName(const fs::path& file)
{
    const std::string name = file.filename().string();
    return file.extension() == fileExtension && !name.starts_with('.');
}

std::vector<fs::path> dayFilesOf(const fs::path& folder, std::vector<std::string>& problems)
{
    std::vector<fs::path> files;
    std::error_code error;
    fs::directory_iterator entries{folder, error};
    if (error) {
        if (error != std::errc::no_such_file_or_directory)
            problems.push_back("cannot read the folder " + folder.string() + ": " + error.message());
        return files;
    }
    for (const fs::directory_entry& entry : entries) {
        if (isDayFileName(entry.path()))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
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

DayFolderReading readDayFolder(const fs::path& folder)
{
    DayFolderReading reading;
    for (const fs::path& file : dayFilesOf(folder, reading.problems)) {
        std::string problem;
        const std::optional<std::string> bytes = readBytes(file, problem);
        const DayFileReading day = bytes ? readDayFile(*bytes) : DayFileReading{std::nullopt, problem};
        if (day.day)
            reading.days.push_back({*day.day, file});
        else
            reading.problems.push_back("skipped " + file.string() + ": " + day.problem);
    }
    return reading;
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
        if (at == 4 || at == 6 || at == 8 || at == 10)
            uid += '-';
        constexpr std::string_view digits = "0123456789abcdef";
        uid += digits[bits[at] >> 4];
        uid += digits[bits[at] & 0x0F];
    }
    return uid;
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
    const fs::path file = folder / (day.uid + std::string{fileExtension});
    std::error_code error;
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
    std::string readProblem;
    const std::optional<std::string> previous = readBytes(stored.file, readProblem);
    if (!previous)
        return StoreProblem{StoreFailure::notWritten, stored.file, readProblem};
    const std::optional<std::string> text = changedDayFileText(changed, stamp, *previous);
    if (!text)
        return StoreProblem{StoreFailure::noLongerReadable, stored.file, {}};
    if (WholeFileProblem problem = writeWholeFile(stored.file, *text))
        return StoreProblem{StoreFailure::notWritten, stored.file, std::move(*problem)};
    return std::nullopt;
}

StoreOutcome removeDay(const StoredDay& stored)
{
    if (::unlink(stored.file.c_str()) != 0)
        return StoreProblem{StoreFailure::notRemoved, stored.file, std::strerror(errno)};
    return std::nullopt;
}
