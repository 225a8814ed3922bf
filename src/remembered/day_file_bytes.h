#pragma once

// The bytes of one file of the days' folder, read so that no file can stop
// the reader: only a regular file is opened (a FIFO named x.ics would wait
// for a writer for good, a device might never end), it is opened without
// blocking, and no more than a day's file can need is read.

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

// A file of a day holds one event with a few alarms, overrides and
// exceptions: a few kilobytes. Anything much larger is not one.
inline constexpr std::size_t largestDayFileBytes = 1024 * 1024;

// What tells a file's bytes apart from those read before: the same file
// (device and inode), unchanged (size, modification and change times). A sync
// that replaces a file makes a new inode, an editor writing in place new
// times.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::timespec modified{};
    std::timespec changed{};

    friend bool operator==(const FileIdentity& left, const FileIdentity& right);
};

// The identity of the file the path names (through links); nothing when it
// cannot be looked at.
std::optional<FileIdentity> identityOf(const std::filesystem::path& file);

struct DayFileBytes {
    std::optional<std::string> bytes;
    // Why there are none: the system's words ("Permission denied"), "not a
    // regular file", "larger than 1 MiB".
    std::string problem;
};

DayFileBytes readDayFileBytes(const std::filesystem::path& file);
