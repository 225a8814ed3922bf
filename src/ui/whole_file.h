#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Why a file was not written, in the system's words ("No space left on
// device"); nothing when it was written whole.
using WriteProblem = std::optional<QString>;

// Writes `bytes`, made whole in memory beforehand, to `path` (the name's
// bytes as the system takes them, QFile::encodeName of a QString).
//
// A regular file, or a name where nothing is yet, is replaced only by a
// complete file: the bytes go to a new file beside it, every count checked and
// synced to the disk, which is then renamed over it. On any failure (a full
// disk, a size limit, a folder that is not writable) the new file is removed
// and an old file keeps its bytes; a link to a regular file replaces the file
// it names, keeping the link.
//
// Anything else that exists there (a FIFO, a device, /dev/stdout on a pipe)
// is never replaced: the bytes are written through it, so a FIFO's reader or
// the device gets them; a folder cannot be written and fails.
WriteProblem writeWholeFile(const QByteArray& path, const QByteArray& bytes);
