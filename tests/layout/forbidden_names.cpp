#include "forbidden_names.h"

#include <fstream>
#include <regex>

namespace fs = std::filesystem;

std::vector<ForbiddenName> projectForbiddenNames()
{
    return {
        {"core", R"(#include\s*<Q|\bQ[A-Z]\w*|\bMainWindow\b|\bRetainedCanvas\b)", "the state knows no widget"},
        {"cli", R"(\bAppState\b|\bWindowState\b)", "the terminal reads values, not the window's state"},
        {"sheets", R"(\b(yearBox|monthBox|dayBox|hourBox|minuteBox|leapMonthBox)->set)",
         "a print run writes no entry box"},
    };
}

namespace {

void scanFile(const fs::path& file, const fs::path& relative, const ForbiddenName& name,
              std::vector<std::string>& found)
{
    const std::regex pattern(name.pattern);
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, pattern))
            found.push_back(relative.generic_string() + ":" + std::to_string(number) + ": " + match.str() +
                            " (" + name.why + ")");
    }
}

} // namespace

std::vector<std::string> findForbiddenNames(const fs::path& srcRoot, const std::vector<ForbiddenName>& forbidden)
{
    std::vector<std::string> found;
    for (const ForbiddenName& name : forbidden) {
        const fs::path folder = srcRoot / name.folder;
        if (!fs::is_directory(folder))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
                scanFile(entry.path(), fs::relative(entry.path(), srcRoot), name, found);
        }
    }
    return found;
}
