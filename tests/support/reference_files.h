#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reference {

// A file of the independent check data: in the folder named by the environment
// variable VARNADEL_REFERENCE_DIR when it is set, else in the folder the build
// found beside the project. Empty when the file is absent.
std::optional<std::filesystem::path> referenceFile(const std::string& name);

// The data lines of a tab-separated reference file, split into fields; the
// header line is left out.
std::vector<std::vector<std::string>> readTable(const std::filesystem::path& file);

}  // namespace reference
