#include "engine/whole_file.h"

#include "engine/file_attributes.h"
#include "engine/file_descriptor.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int namingAttempts = 100;
constexpr int linkHops = 40; // as many as the system follows before ELOOP
constexpr int stalledReaderMilliseconds = 2000;

WholeFileProblem systemProblem(int error)
{
    return std::string(std::strerror(error));
}

void ignoreSignal(int) { }

// A handler rather than SIG_IGN: a program started later from this one gets
// the default actions back. Looked at on every write, for a program may
// reset them at any time (as one does in a child before exec).
void failWritesInsteadOfEnding()
{
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            continue;
        struct sigaction handler {};
        handler.sa_handler = ignoreSignal;
        handler.sa_flags = SA_RESTART;
        sigemptyset(&handler.sa_mask);
        ::sigaction(signal, &handler, nullptr);
    }
}

// Waits until a reader that does not keep up takes more, a limited time
// when the writer may not wait.
WholeFileProblem awaitRoom(int descriptor, ReaderWait readerWait)
{
    pollfd room{descriptor, POLLOUT, 0};
    const int timeout = readerWait == ReaderWait::Never ? stalledReaderMilliseconds : -1;
    const int ready = ::poll(&room, 1, timeout);
    if (ready < 0 && errno != EINTR)
        return systemProblem(errno);
    if (ready == 0)
        return systemProblem(EAGAIN);
    return std::nullopt;
}

// Goes on after a write cut short, as a pipe or a signal may cut it, until
// every byte is written or a write fails.
WholeFileProblem writeAll(int descriptor, std::string_view bytes, ReaderWait readerWait)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN) {
            if (const WholeFileProblem problem = awaitRoom(descriptor, readerWait))
                return problem;
            continue;
        }
        if (written <= 0)
            return systemProblem(written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// Opened as `>` opens it, without creating or cutting anything, and without
// waiting for a FIFO's reader unless that is allowed.
int openForWriting(const std::string& path, ReaderWait readerWait)
{
    constexpr int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    const int descriptor = ::open(path.c_str(), flags | O_NONBLOCK);
    if (descriptor < 0 && errno == ENXIO && readerWait == ReaderWait::Allowed)
        return ::open(path.c_str(), flags);
    if (descriptor >= 0 && readerWait == ReaderWait::Allowed)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

std::string folderOf(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

std::optional<std::string> linkTarget(const std::string& link)
{
    std::vector<char> target(PATH_MAX);
    const ssize_t size = ::readlink(link.c_str(), target.data(), target.size());
    if (size < 0 || static_cast<std::size_t>(size) == target.size())
        return std::nullopt;
    return std::string(target.data(), static_cast<std::size_t>(size));
}

// The name a chain of symbolic links ends in, so that the links stay and
// the file they name (or will name) is written; the path itself when it is
// no link. Nothing when the chain does not end.
std::optional<std::string> linkedName(const std::string& path)
{
    std::string name = path;
    for (int hop = 0; hop < linkHops; ++hop) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return name;
        const std::optional<std::string> target = linkTarget(name);
        if (!target)
            return name;
        name = target->starts_with('/') ? *target : folderOf(name) + '/' + *target;
    }
    return std::nullopt;
}

// Unguessable, so that no one else picks the name first on purpose.
std::string randomNamePart()
{
    std::random_device source;
    std::uint64_t number = (std::uint64_t{source()} << 32) | source();
    std::string digits;
    do {
        digits += "0123456789abcdefghijklmnopqrstuvwxyz"[number % 36];
        number /= 36;
    } while (number != 0);
    return digits;
}

// A new file of a name no one else uses, hidden, beside `file`. The mode
// asked for is that of a new file, which the user's umask then narrows.
int createPartFile(const std::string& file, std::string& partName)
{
    const std::string folder = folderOf(file);
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        partName = folder + "/.varnadel-" + randomNamePart();
        const int descriptor = ::open(partName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

WholeFileProblem fillAndClose(FileDescriptor& file, std::string_view bytes)
{
    WholeFileProblem problem = writeAll(file.number(), bytes, ReaderWait::Allowed);
    if (!problem && ::fsync(file.number()) != 0)
        problem = systemProblem(errno);
    const WholeFileProblem closeProblem = file.close();
    return problem ? problem : closeProblem;
}

// What became of a new file made beside the target.
enum class Replacement { Done, Failed, NotPossible };

// A folder where the user may make or rename no file (read-only, or sticky
// and another user's) leaves the file to be written in place.
Replacement failedWith(int error, WholeFileProblem& problem)
{
    problem = systemProblem(error);
    return error == EACCES || error == EPERM ? Replacement::NotPossible : Replacement::Failed;
}

// A rename takes the place of whatever has the name.
bool renameOver(const std::string& part, const std::string& file)
{
    return ::rename(part.c_str(), file.c_str()) == 0;
}

// A hard link fails where anything has the name, even one made a moment ago;
// the part's own name then goes, as a rename would have taken it.
bool linkAsNew(const std::string& part, const std::string& file)
{
    if (::link(part.c_str(), file.c_str()) != 0)
        return false;
    ::unlink(part.c_str());
    return true;
}

// Fills a new file beside `file`, gives it what `keep` asks for and gives
// it the name by `takeName`; nothing is left of it but the named file.
template<typename Keep>
Replacement makeBeside(const std::string& file, std::string_view bytes, Keep keep,
                       bool (*takeName)(const std::string&, const std::string&), WholeFileProblem& problem)
{
    std::string partName;
    FileDescriptor part(createPartFile(file, partName));
    if (!part.isOpen())
        return failedWith(errno, problem);
    Replacement outcome = Replacement::NotPossible;
    if (keep(part.number())) {
        problem = fillAndClose(part, bytes);
        if (problem)
            outcome = Replacement::Failed;
        else if (takeName(partName, file))
            outcome = Replacement::Done;
        else
            outcome = failedWith(errno, problem);
    }
    static_cast<void>(part.close());
    if (outcome != Replacement::Done)
        ::unlink(partName.c_str());
    return outcome;
}

bool keepNothing(int)
{
    return true;
}

WholeFileProblem createWhole(const std::string& path, std::string_view bytes)
{
    const std::optional<std::string> file = linkedName(path);
    if (!file)
        return systemProblem(ELOOP);
    WholeFileProblem problem;
    makeBeside(*file, bytes, keepNothing, renameOver, problem);
    return problem;
}

// Nothing is touched unless the file may grow to the new size and the file
// system has the room; only a failure of the disk itself or of the machine
// while writing leaves a damaged file.
WholeFileProblem roomInPlace(int file, const struct stat& status, std::string_view bytes)
{
    const auto size = static_cast<off_t>(bytes.size());
    if (size <= status.st_size)
        return std::nullopt;
    rlimit sizeLimit{};
    if (::getrlimit(RLIMIT_FSIZE, &sizeLimit) == 0 && sizeLimit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(size) > sizeLimit.rlim_cur)
        return systemProblem(EFBIG);
    if (::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        return systemProblem(errno);
    return std::nullopt;
}

WholeFileProblem writeInPlace(FileDescriptor& file, const struct stat& status, std::string_view bytes)
{
    WholeFileProblem problem = roomInPlace(file.number(), status, bytes);
    if (!problem)
        problem = writeAll(file.number(), bytes, ReaderWait::Allowed);
    if (!problem && ::ftruncate(file.number(), static_cast<off_t>(bytes.size())) != 0)
        problem = systemProblem(errno);
    if (!problem && ::fsync(file.number()) != 0)
        problem = systemProblem(errno);
    const WholeFileProblem closeProblem = file.close();
    return problem ? problem : closeProblem;
}

// The name by which the open regular file can be replaced: the end of the
// link chain when it still names that very file.
std::optional<std::string> replaceableName(const std::string& path, const struct stat& status)
{
    const std::optional<std::string> name = linkedName(path);
    struct stat named {};
    if (!name || ::stat(name->c_str(), &named) != 0 || named.st_dev != status.st_dev ||
        named.st_ino != status.st_ino)
        return std::nullopt;
    return name;
}

WholeFileProblem writeRegularFile(const std::string& path, FileDescriptor& file, const struct stat& status,
                                  std::string_view bytes)
{
    const std::optional<std::string> name = replaceableName(path, status);
    if (name && status.st_nlink == 1) {
        WholeFileProblem problem;
        const auto keep = [&file, &status](int part) { return takeAttributesOf(file.number(), status, part); };
        if (makeBeside(*name, bytes, keep, renameOver, problem) != Replacement::NotPossible)
            return problem;
    }
    return writeInPlace(file, status, bytes);
}

} // namespace

WholeFileProblem writeWholeFile(const std::filesystem::path& path, std::string_view bytes, ReaderWait readerWait)
{
    failWritesInsteadOfEnding();
    const std::string& name = path.native();
    FileDescriptor target(openForWriting(name, readerWait));
    if (!target.isOpen())
        return errno == ENOENT ? createWhole(name, bytes) : systemProblem(errno);
    struct stat status {};
    if (::fstat(target.number(), &status) != 0)
        return systemProblem(errno);
    if (S_ISREG(status.st_mode))
        return writeRegularFile(name, target, status, bytes);
    WholeFileProblem problem = writeAll(target.number(), bytes, readerWait);
    const WholeFileProblem closeProblem = target.close();
    return problem ? problem : closeProblem;
}

WholeFileProblem writeNewWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    failWritesInsteadOfEnding();
    WholeFileProblem problem;
    makeBeside(path.native(), bytes, keepNothing, linkAsNew, problem);
    return problem;
}
