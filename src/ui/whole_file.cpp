#include "ui/whole_file.h"

#include "ui/path_kind.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int namingAttempts = 100;

QString systemProblem(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Goes on after a write cut short, as a pipe or a signal may cut it, until
// every byte is written or a write fails.
WriteProblem writeAll(int descriptor, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return systemProblem(written < 0 ? errno : EIO);
        next += written;
        left -= written;
    }
    return std::nullopt;
}

// A file system may report a failed write only when the file is closed.
WriteProblem closeChecked(int descriptor)
{
    if (::close(descriptor) != 0 && errno != EINTR)
        return systemProblem(errno);
    return std::nullopt;
}

WriteProblem writeThrough(const QByteArray& path, const QByteArray& bytes)
{
    // Neither created nor truncated: what is there stays what it is.
    const int descriptor = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return systemProblem(errno);
    const WriteProblem problem = writeAll(descriptor, bytes);
    const WriteProblem closeProblem = closeChecked(descriptor);
    return problem ? problem : closeProblem;
}

// The file a link names, so that the link stays a link; the path itself when
// nothing is there yet.
QByteArray replacedFile(const QByteArray& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) != nullptr ? QByteArray(resolved) : path;
}

QByteArray folderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : file.left(slash);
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

// The old file's permissions go to the new one. A file system without them
// (a FAT memory stick) refuses, which loses nothing, so it is not a failure.
void keepPermissions(int descriptor, const QByteArray& file)
{
    struct stat old {};
    if (::stat(file.constData(), &old) == 0)
        static_cast<void>(::fchmod(descriptor, old.st_mode & 07777));
}

WriteProblem fillPartFile(int descriptor, const QByteArray& bytes)
{
    WriteProblem problem = writeAll(descriptor, bytes);
    if (!problem && ::fsync(descriptor) != 0)
        problem = systemProblem(errno);
    const WriteProblem closeProblem = closeChecked(descriptor);
    return problem ? problem : closeProblem;
}

WriteProblem replaceWhole(const QByteArray& path, const QByteArray& bytes)
{
    const QByteArray file = replacedFile(path);
    QByteArray partName;
    const int descriptor = createPartFile(file, partName);
    if (descriptor < 0)
        return systemProblem(errno);
    keepPermissions(descriptor, file);
    WriteProblem problem = fillPartFile(descriptor, bytes);
    if (!problem && ::rename(partName.constData(), file.constData()) != 0)
        problem = systemProblem(errno);
    if (problem)
        ::unlink(partName.constData());
    return problem;
}

} // namespace

WriteProblem writeWholeFile(const QByteArray& path, const QByteArray& bytes)
{
    if (pathKind(path) == PathKind::Other)
        return writeThrough(path, bytes);
    return replaceWhole(path, bytes);
}
