#include "ui/path_kind.h"

#include <cerrno>

#include <sys/stat.h>

PathKind pathKind(const QByteArray& path)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return errno == ENOENT ? PathKind::Absent : PathKind::Other;
    return S_ISREG(status.st_mode) ? PathKind::RegularFile : PathKind::Other;
}
