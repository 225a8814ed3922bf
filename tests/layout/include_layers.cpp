#include "include_layers.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

AllowedIncludes projectLayers()
{
    const std::vector<std::string> chain{"core", "engine", "data", "remembered", "model",
                                         "ui",   "view",   "panel", "sheets",    "app"};
    AllowedIncludes allowed{{"lunarcal", {}}, {"cli", {"core", "engine", "data", "remembered", "lunarcal"}}};
    std::set<std::string> below{"lunarcal"};
    for (const std::string& folder : chain) {
        // Qt comes in with the window's definition, and not before.
        if (folder == "ui")
            below.insert(qtHeaders);
        allowed[folder] = below;
        below.insert(folder);
    }
    return allowed;
}

std::string LayerViolation::describe() const
{
    return file.generic_string() + ":" + std::to_string(line) + ": includes " + includedFolder +
        "/, which its folder may not include";
}

namespace {

bool isSourceFile(const fs::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp";
}

std::vector<fs::path> sourceFilesUnder(const fs::path& root)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && isSourceFile(entry.path()))
            files.push_back(fs::relative(entry.path(), root));
    }
    std::sort(files.begin(), files.end());
    return files;
}

void checkFile(const fs::path& srcRoot, const fs::path& file, const AllowedIncludes& allowed,
               std::vector<LayerViolation>& violations)
{
    static const std::regex folderInclude(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/)");
    static const std::regex qtInclude(R"(^\s*#\s*include\s*<Q)");
    const std::string ownFolder = file.begin()->string();
    const auto own = allowed.find(ownFolder);
    std::ifstream in(srcRoot / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        std::string included;
        if (std::regex_search(text, match, folderInclude))
            included = match[1];
        else if (std::regex_search(text, qtInclude))
            included = qtHeaders;
        else
            continue;
        const bool permitted =
            included == ownFolder || (own != allowed.end() && own->second.contains(included));
        if (!permitted)
            violations.push_back({file, line, included});
    }
}

} // namespace

std::vector<LayerViolation> findLayerViolations(const fs::path& srcRoot, const AllowedIncludes& allowed)
{
    std::vector<LayerViolation> violations;
    for (const fs::path& file : sourceFilesUnder(srcRoot))
        checkFile(srcRoot, file, allowed, violations);
    return violations;
}
