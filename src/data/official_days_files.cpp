#include "data/official_days_files.h"

#include "data/official_days_table.h"
#include "data/user_data_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

namespace {

const std::filesystem::path relativePlace = std::filesystem::path{"varnadel"} / "official-days.tsv";

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string{} : std::string{value};
}

// The absolute folders of a colon-separated list, or of `fallback` when the
// variable is unset or empty.
std::vector<std::filesystem::path> foldersOf(const char* variable, const std::string& fallback)
{
    std::string list = environment(variable);
    if (list.empty()) {
        list = fallback;
    }
    std::vector<std::filesystem::path> folders;
    std::istringstream parts{list};
    for (std::string part; std::getline(parts, part, ':');) {
        if (std::filesystem::path{part}.is_absolute()) {
            folders.emplace_back(part);
        }
    }
    return folders;
}

void addReversed(std::vector<std::filesystem::path>& places, const std::vector<std::filesystem::path>& folders)
{
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        places.push_back(*folder / relativePlace);
    }
}

OfficialDaysFile fileProblem(const std::filesystem::path& file, std::int32_t line, std::string what)
{
    return OfficialDaysFile{std::nullopt, OfficialDaysFileProblem{file.string(), line, std::move(what)}};
}

} // namespace

std::string problemText(const OfficialDaysFileProblem& problem)
{
    std::string text = problem.file;
    if (problem.line > 0) {
        text += ':';
        text += std::to_string(problem.line);
    }
    return text + ": " + problem.what;
}

std::optional<OfficialDaysFileProblem> builtInYearsWarning(const std::filesystem::path& file,
                                                           const OfficialDaysText& text)
{
    const OfficialYears builtIn = builtInOfficialDayYears();
    const std::int32_t first = std::max(builtIn.first, text.years.first);
    const std::int32_t last = std::min(builtIn.last, text.years.last);
    if (first > last) {
        return std::nullopt;
    }
    std::string years = std::to_string(first);
    if (last != first) {
        years += ".." + std::to_string(last);
    }
    return OfficialDaysFileProblem{file.string(), text.yearsLine,
                                   "warning: replaces the built-in days of " + years};
}

std::vector<std::filesystem::path> officialDaysPlaces()
{
    std::vector<std::filesystem::path> places;
    addReversed(places, foldersOf("XDG_DATA_DIRS", "/usr/local/share/:/usr/share/"));
    addReversed(places, foldersOf("XDG_CONFIG_DIRS", "/etc/xdg"));
    if (const std::optional<std::filesystem::path> user = userDataFolder()) {
        places.push_back(*user / relativePlace);
    }
    return places;
}

OfficialDaysFile readOfficialDaysFile(const std::filesystem::path& file)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {};
    }
    if (error || status.type() != std::filesystem::file_type::regular) {
        return fileProblem(file, 0, error ? error.message() : "not a regular file");
    }
    std::ifstream stream{file, std::ios::binary};
    const std::string text{std::istreambuf_iterator<char>{stream}, std::istreambuf_iterator<char>{}};
    if (!stream.is_open() || stream.bad()) {
        std::string what = "cannot be read: ";
        return fileProblem(file, 0, what + std::strerror(errno));
    }
    std::variant<OfficialDaysText, OfficialDaysTextProblem> read = readOfficialDaysText(text);
    if (const auto* problem = std::get_if<OfficialDaysTextProblem>(&read)) {
        return fileProblem(file, problem->line, problem->what);
    }
    return OfficialDaysFile{std::get<OfficialDaysText>(std::move(read)), std::nullopt};
}

LoadedOfficialDays loadOfficialDays(const std::vector<std::filesystem::path>& files)
{
    LoadedOfficialDays loaded;
    for (const std::filesystem::path& file : files) {
        const OfficialDaysFile read = readOfficialDaysFile(file);
        if (read.problem) {
            loaded.problems.push_back(*read.problem);
        } else if (read.text) {
            loaded.store.replaceYears(*read.text, file.string());
            if (std::optional<OfficialDaysFileProblem> warning = builtInYearsWarning(file, *read.text)) {
                loaded.warnings.push_back(std::move(*warning));
            }
        }
    }
    return loaded;
}
