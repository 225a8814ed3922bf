#pragma once

// Files of the program's own folders written whole or not at all: the bytes
// go to a hidden file beside the target, every write checked and synced to
// the disk, which then takes the target's name in one step. On any failure
// (a full disk, a folder that cannot be written) the hidden file is removed
// and what was there before stays as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class CommitMode {
    newFile, // fails when a file of that name exists, which is kept
    replace, // a file of that name gets the new bytes, keeping its permissions
};

// Why the file was not written, in the system's words ("No space left on
// device"); nothing when it was written whole.
std::optional<std::string> commitWholeFile(const std::filesystem::path& target, std::string_view bytes,
                                           CommitMode mode);
