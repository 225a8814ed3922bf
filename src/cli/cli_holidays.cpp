#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_format.h"
#include "cli_official_days.h"
#include "data/official_days.h"
#include "data/official_days_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

const char* const usage = "holidays takes YEAR [--verbose], or --check FILE";
constexpr int exitFileBad = 1;

int checkFile(std::string_view name, std::ostream& out, std::ostream& err)
{
    const std::filesystem::path file{std::string{name}};
    const OfficialDaysFile read = readOfficialDaysFile(file);
    if (read.problem) {
        err << "varnadel-cli: " << problemText(*read.problem) << '\n';
        return exitFileBad;
    }
    if (!read.text) {
        err << "varnadel-cli: " << file.string() << ": no such file\n";
        return exitFileBad;
    }
    if (const std::optional<OfficialDaysFileProblem> warning = builtInYearsWarning(file, *read.text)) {
        err << "varnadel-cli: " << problemText(*warning) << '\n';
    }
    const OfficialYears years = read.text->years;
    out << file.string() << ": " << years.first;
    if (years.last != years.first) {
        out << ".." << years.last;
    }
    out << ", " << read.text->days.size() << " days listed\n";
    return exitSuccess;
}

int listYear(std::int32_t year, bool verbose, std::ostream& out, std::ostream& err)
{
    reportOfficialDaysProblems(err);
    if (!officialDaysCover(year)) {
        err << "varnadel-cli: " << notCoveredMessage(year) << '\n';
        return exitNotCovered;
    }
    if (verbose) {
        const std::string source = officialDaysSourceOf(year);
        err << "varnadel-cli: " << year << " from " << (source.empty() ? "the built-in data" : source) << '\n';
    }
    for (const DatedOfficialDay& official : officialDaysOfYear(year)) {
        out << dateText(official.date) << '\t' << (official.day.kind == OfficialDayKind::rest ? "休" : "班") << '\t'
            << official.day.holiday << '\n';
    }
    return exitSuccess;
}

} // namespace

int runHolidays(Arguments arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() == 2 && arguments[0] == "--check") {
        return checkFile(arguments[1], out, err);
    }
    const bool verbose = arguments.size() == 2 && arguments[1] == "--verbose";
    if (arguments.size() != (verbose ? 2 : 1)) {
        return reportBadArguments(err, usage);
    }
    const std::optional<std::int32_t> year = readNumber(arguments[0]);
    if (!year) {
        return reportBadArguments(err, quoted(arguments[0]) + " is not a year");
    }
    if (!checkYear(err, *year)) {
        return exitBadArguments;
    }
    return listYear(*year, verbose, out, err);
}
