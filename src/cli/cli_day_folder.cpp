#include "cli_day_folder.h"

std::optional<std::filesystem::path> dayFolderOrReport(std::ostream& err)
{
    std::optional<std::filesystem::path> folder = rememberedDaysFolder();
    if (!folder)
        err << "varnadel-cli: no home folder to keep remembered days in (set HOME or XDG_DATA_HOME)\n";
    return folder;
}

std::optional<std::vector<StoredDay>> readDaysReporting(const std::filesystem::path& folder, std::ostream& err)
{
    DayFolderReading reading = readDayFolder(folder);
    if (reading.folderProblem) {
        err << "varnadel-cli: " << folderProblemText(*reading.folderProblem) << '\n';
        return std::nullopt;
    }
    for (const std::string& problem : reading.problems)
        err << "varnadel-cli: " << problem << '\n';
    return std::move(reading.days);
}
