#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A name a folder of src/ must not use, as a regular expression matched
// against each line of its source files.
struct ForbiddenName {
    std::string folder;
    std::string pattern;
    std::string why;
};

// The state below ui knows no widget, the terminal no window state, and a
// print run writes no entry box.
std::vector<ForbiddenName> projectForbiddenNames();

// "core/app_state.h:12: QWidget (the state knows no widget)" for each line of
// a file under `srcRoot` that uses a name its folder must not.
std::vector<std::string> findForbiddenNames(const std::filesystem::path& srcRoot,
                                            const std::vector<ForbiddenName>& forbidden);
