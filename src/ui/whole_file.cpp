#include "ui/whole_file.h"

#include "ui/file_attributes.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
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

QString systemProblem(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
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

// An open file, closed once; a failure to close is a failure to write, for
// a file system may report a failed write only then.
class Descriptor {
public:
    explicit Descriptor(int number)
        : number_(number)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { static_cast<void>(close()); }

    int number() const { return number_; }
    bool isOpen() const { return number_ >= 0; }

    WriteProblem close()
    {
        if (number_ < 0)
            return std::nullopt;
        const int closed = ::close(number_);
        number_ = -1;
        if (closed != 0 && errno != EINTR)
            return systemProblem(errno);
        return std::nullopt;
    }

private:
    int number_;
};

// Waits until a reader that does not keep up takes more, a limited time
// when the writer may not wait.
WriteProblem awaitRoom(int descriptor, ReaderWait readerWait)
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
WriteProblem writeAll(int descriptor, const QByteArray& bytes, ReaderWait readerWait)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN) {
            if (const WriteProblem problem = awaitRoom(descriptor, readerWait))
                return problem;
            continue;
        }
        if (written <= 0)
            return systemProblem(written < 0 ? errno : EIO);
        next += written;
        left -= written;
    }
    return std::nullopt;
}

// Opened as `>` opens it, without creating or cutting anything, and without
// waiting for a FIFO's reader unless that is allowed.
int openForWriting(const QByteArray& path, ReaderWait readerWait)
{
    constexpr int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    const int descriptor = ::open(path.constData(), flags | O_NONBLOCK);
    if (descriptor < 0 && errno == ENXIO && readerWait == ReaderWait::Allowed)
        return ::open(path.constData(), flags);
    if (descriptor >= 0 && readerWait == ReaderWait::Allowed)
        ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

QByteArray folderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : file.left(slash);
}

std::optional<QByteArray> linkTarget(const QByteArray& link)
{
    std::vector<char> target(PATH_MAX);
    const ssize_t size = ::readlink(link.constData(), target.data(), target.size());
    if (size < 0 || static_cast<std::size_t>(size) == target.size())
        return std::nullopt;
    return QByteArray(target.data(), size);
}

// The name a chain of symbolic links ends in, so that the links stay and
// the file they name (or will name) is written; the path itself when it is
// no link. Nothing when the chain does not end.
std::optional<QByteArray> linkedName(const QByteArray& path)
{
    QByteArray name = path;
    for (int hop = 0; hop < linkHops; ++hop) {
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return name;
        const std::optional<QByteArray> target = linkTarget(name);
        if (!target)
            return name;
        name = target->startsWith('/') ? *target : folderOf(name) + '/' + *target;
    }
    return std::nullopt;
}

// A new file of a name no one else uses, hidden, beside `file`. The mode
// asked for is that of a new file, which the user's umask then narrows.
int createPartFile(const QByteArray& file, QByteArray& partName)
{
    const QByteArray folder = folderOf(file);
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        partName = folder + "/.varnadel-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int descriptor =
            ::open(partName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

WriteProblem fillAndClose(Descriptor& file, const QByteArray& bytes)
{
    WriteProblem problem = writeAll(file.number(), bytes, ReaderWait::Allowed);
    if (!problem && ::fsync(file.number()) != 0)
        problem = systemProblem(errno);
    const WriteProblem closeProblem = file.close();
    return problem ? problem : closeProblem;
}

// What became of a replacement beside the old file.
enum class Replacement { Done, Failed, NotPossible };

// A folder where the user may make or rename no file (read-only, or sticky
// and another user's) leaves the file to be written in place.
Replacement failedWith(int error, WriteProblem& problem)
{
    problem = systemProblem(error);
    return error == EACCES || error == EPERM ? Replacement::NotPossible : Replacement::Failed;
}

// Fills a new file beside `file`, gives it what `keep` asks for and renames
// it over `file`; nothing is left of it unless it is done.
template<typename Keep>
Replacement replaceBeside(const QByteArray& file, const QByteArray& bytes, Keep keep, WriteProblem& problem)
{
    QByteArray partName;
    Descriptor part(createPartFile(file, partName));
    if (!part.isOpen())
        return failedWith(errno, problem);
    Replacement outcome = Replacement::NotPossible;
    if (keep(part.number())) {
        problem = fillAndClose(part, bytes);
        if (problem)
            outcome = Replacement::Failed;
        else if (::rename(partName.constData(), file.constData()) == 0)
            return Replacement::Done;
        else
            outcome = failedWith(errno, problem);
    }
    static_cast<void>(part.close());
    ::unlink(partName.constData());
    return outcome;
}

WriteProblem createWhole(const QByteArray& path, const QByteArray& bytes)
{
    const std::optional<QByteArray> file = linkedName(path);
    if (!file)
        return systemProblem(ELOOP);
    WriteProblem problem;
    replaceBeside(*file, bytes, [](int) { return true; }, problem);
    return problem;
}

// Nothing is touched unless the file may grow to the new size and the file
// system has the room; only a failure of the disk itself or of the machine
// while writing leaves a damaged file.
WriteProblem roomInPlace(int file, const struct stat& status, const QByteArray& bytes)
{
    if (bytes.size() <= status.st_size)
        return std::nullopt;
    rlimit sizeLimit{};
    if (::getrlimit(RLIMIT_FSIZE, &sizeLimit) == 0 && sizeLimit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(bytes.size()) > sizeLimit.rlim_cur)
        return systemProblem(EFBIG);
    if (::fallocate(file, FALLOC_FL_KEEP_SIZE, 0, bytes.size()) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        return systemProblem(errno);
    return std::nullopt;
}

WriteProblem writeInPlace(Descriptor& file, const struct stat& status, const QByteArray& bytes)
{
    WriteProblem problem = roomInPlace(file.number(), status, bytes);
    if (!problem)
        problem = writeAll(file.number(), bytes, ReaderWait::Allowed);
    if (!problem && ::ftruncate(file.number(), bytes.size()) != 0)
        problem = systemProblem(errno);
    if (!problem && ::fsync(file.number()) != 0)
        problem = systemProblem(errno);
    const WriteProblem closeProblem = file.close();
    return problem ? problem : closeProblem;
}

// The name by which the open regular file can be replaced: the end of the
// link chain when it still names that very file.
std::optional<QByteArray> replaceableName(const QByteArray& path, const struct stat& status)
{
    const std::optional<QByteArray> name = linkedName(path);
    struct stat named {};
    if (!name || ::stat(name->constData(), &named) != 0 || named.st_dev != status.st_dev ||
        named.st_ino != status.st_ino)
        return std::nullopt;
    return name;
}

WriteProblem writeRegularFile(const QByteArray& path, Descriptor& file, const struct stat& status,
                              const QByteArray& bytes)
{
    const std::optional<QByteArray> name = replaceableName(path, status);
    if (name && status.st_nlink == 1) {
        WriteProblem problem;
        const auto keep = [&file, &status](int part) { return takeAttributesOf(file.number(), status, part); };
        if (replaceBeside(*name, bytes, keep, problem) != Replacement::NotPossible)
            return problem;
    }
    return writeInPlace(file, status, bytes);
}

} // namespace

WriteProblem writeWholeFile(const QByteArray& path, const QByteArray& bytes, ReaderWait readerWait)
{
    failWritesInsteadOfEnding();
    Descriptor target(openForWriting(path, readerWait));
    if (!target.isOpen())
        return errno == ENOENT ? createWhole(path, bytes) : systemProblem(errno);
    struct stat status {};
    if (::fstat(target.number(), &status) != 0)
        return systemProblem(errno);
    if (S_ISREG(status.st_mode))
        return writeRegularFile(path, target, status, bytes);
    WriteProblem problem = writeAll(target.number(), bytes, readerWait);
    const WriteProblem closeProblem = target.close();
    return problem ? problem : closeProblem;
}
