#pragma once

// The program's one way of writing a file: the bytes, made whole in memory
// beforehand, reach the file whole or the write fails. A path is the name's
// bytes as the system takes them (QFile::encodeName of a QString at the
// window's side), so that a name that is not UTF-8 keeps its bytes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Why a file was not written, in the system's words ("No space left on
// device"); nothing when it was written whole.
using WholeFileProblem = std::optional<std::string>;

// Whether a write may wait for a reader: a script's FIFO may wait for the
// reader to come and take the bytes, the window's interface never does.
enum class ReaderWait {
    Allowed,
    Never, // no reader yet, or one that takes nothing for two seconds: the write fails
};

// Writes `bytes` to `path` as a shell's `>` would let the user write there,
// and keeping what `>` keeps.
//
// - What `>` refuses is refused and left as it is: a file the user may not
//   write (read-only, or another user's), a folder.
// - A regular file is replaced only by a complete file: the bytes go to a
//   new file beside it, every count checked and synced to the disk, which
//   takes the old file's owner, group, permissions, ACL and extended
//   attributes and is then renamed over it. On any failure (a full disk, a
//   size limit) the new file is removed and the old file keeps its bytes.
// - Where that replacement would lose something, the file is written in
//   place instead, over its old bytes and then cut to the new length: a file
//   with other hard links (which would be split from it), a file whose owner,
//   group or attributes a new file cannot take, a file in a folder where no
//   new file can be made or renamed (read-only, or sticky and not the
//   user's). Room and the size limit are checked first; a failure while
//   writing then leaves a damaged file.
// - A symbolic link stays a link: the file it names is written, and a link
//   to nothing yet makes that file.
// - Anything else (a FIFO, a device, /dev/stdout on a pipe) is never
//   replaced: the bytes are written through it.
//
// SIGPIPE and SIGXFSZ, which would end the process, make the write fail
// instead (a reader that left, the size limit): the writer leaves them to a
// handler of its own unless the program has chosen another.
WholeFileProblem writeWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                ReaderWait readerWait = ReaderWait::Allowed);

// Makes a new file at `path` holding `bytes`, made whole beside it as above
// and then given its name in one step. Fails when anything has that name
// (a file made meanwhile by another program included, or a link), which is
// kept as it is.
WholeFileProblem writeNewWholeFile(const std::filesystem::path& path, std::string_view bytes);
