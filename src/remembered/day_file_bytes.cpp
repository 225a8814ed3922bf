#include "remembered/day_file_bytes.h"

#include "engine/file_descriptor.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool sameTime(const std::timespec& left, const std::timespec& right)
{
    return left.tv_sec == right.tv_sec && left.tv_nsec == right.tv_nsec;
}

FileIdentity identityOfStatus(const struct stat& status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

DayFileBytes problemOnly(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

const std::string tooLarge = "larger than " + std::to_string(largestDayFileBytes / (1024 * 1024)) + " MiB";

// Reads to the end, or one byte past the largest size a day's file may have.
DayFileBytes readOpened(int descriptor)
{
    std::string bytes;
    std::array<char, 8192> buffer{};
    while (bytes.size() <= largestDayFileBytes) {
        const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return problemOnly(std::strerror(errno));
        if (got == 0)
            return {std::move(bytes), {}};
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return problemOnly(tooLarge);
}

} // namespace

bool operator==(const FileIdentity& left, const FileIdentity& right)
{
    return left.device == right.device && left.inode == right.inode && left.size == right.size &&
        sameTime(left.modified, right.modified) && sameTime(left.changed, right.changed);
}

std::optional<FileIdentity> identityOf(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return identityOfStatus(status);
}

DayFileBytes readDayFileBytes(const std::filesystem::path& file)
{
    // Looked at before it is opened: opening a device can act on it.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return problemOnly(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return problemOnly("not a regular file");
    const FileDescriptor input{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (input.number() < 0)
        return problemOnly(std::strerror(errno));
    // Another program may have put something else under the name meanwhile.
    if (::fstat(input.number(), &status) != 0)
        return problemOnly(std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return problemOnly("not a regular file");
    if (static_cast<std::size_t>(status.st_size) > largestDayFileBytes)
        return problemOnly(tooLarge);
    return readOpened(input.number());
}
