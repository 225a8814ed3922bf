#pragma once

#include <filesystem>
#include <optional>

// The user's data folder of the XDG base directories: $XDG_DATA_HOME when it
// is an absolute path, else ~/.local/share of an absolute $HOME; nothing
// without either.
std::optional<std::filesystem::path> userDataFolder();
