#pragma once

#include <QByteArray>

// What a path names, followed through symbolic links. Only a regular file may
// be read as a whole or replaced: opening a FIFO waits for a writer, and
// replacing a device or a pipe by a file would take it away from everyone
// else who uses it.
enum class PathKind {
    Absent, // nothing there yet (or a link to nothing)
    RegularFile,
    Other, // a folder, a FIFO, a device, a socket, or a path that cannot be looked at
};

// `path` is the name's bytes as the system takes them (QFile::encodeName of
// a QString), so that a name that is not UTF-8 keeps its bytes.
PathKind pathKind(const QByteArray& path);
