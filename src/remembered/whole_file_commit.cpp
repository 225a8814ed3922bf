#include "remembered/whole_file_commit.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Problem = std::optional<std::string>;

Problem systemProblem(int error)
{
    return std::string{std::strerror(error)};
}

Problem writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return systemProblem(written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// A file system may report a failed write only when the file is synced or
// closed.
Problem fill(int descriptor, std::string_view bytes)
{
    Problem problem = writeAll(descriptor, bytes);
    if (!problem && ::fsync(descriptor) != 0)
        problem = systemProblem(errno);
    if (::close(descriptor) != 0 && errno != EINTR && !problem)
        problem = systemProblem(errno);
    return problem;
}

// The replaced file's permissions go to the new one; a file system without
// them refuses, which loses nothing.
void keepPermissions(int descriptor, const std::filesystem::path& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0)
        static_cast<void>(::fchmod(descriptor, old.st_mode & 07777));
}

// The hidden file takes the target's name: a new file only where none is,
// by a link, which fails rather than replace one made meanwhile.
Problem takeName(const std::string& part, const std::filesystem::path& target, CommitMode mode)
{
    if (mode == CommitMode::replace)
        return ::rename(part.c_str(), target.c_str()) == 0 ? std::nullopt : systemProblem(errno);
    if (::link(part.c_str(), target.c_str()) != 0)
        return systemProblem(errno);
    ::unlink(part.c_str());
    return std::nullopt;
}

} // namespace

std::optional<std::string> commitWholeFile(const std::filesystem::path& target, std::string_view bytes,
                                           CommitMode mode)
{
    std::string part = (target.parent_path() / ".varnadel-XXXXXX").string();
    const int descriptor = ::mkostemp(part.data(), O_CLOEXEC);
    if (descriptor < 0)
        return systemProblem(errno);
    if (mode == CommitMode::replace)
        keepPermissions(descriptor, target);
    Problem problem = fill(descriptor, bytes);
    if (!problem)
        problem = takeName(part, target, mode);
    if (problem)
        ::unlink(part.c_str());
    return problem;
}
