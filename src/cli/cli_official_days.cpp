#include "cli_official_days.h"

#include "data/official_days.h"
#include "data/official_days_files.h"

std::string coveredYearsText()
{
    std::string text;
    for (const OfficialYears& years : officialYearRanges()) {
        text += (text.empty() ? "" : ", ") + std::to_string(years.first);
        if (years.last != years.first) {
            text += ".." + std::to_string(years.last);
        }
    }
    return text;
}

std::string notCoveredMessage(std::int32_t year)
{
    return "no announcement of official holidays for " + std::to_string(year) + " (known: " + coveredYearsText() +
        ")";
}

void reportOfficialDaysProblems(std::ostream& err)
{
    for (const OfficialDaysFileProblem& problem : officialDaysProblems()) {
        err << "varnadel-cli: " << problemText(problem) << " (the file is ignored)\n";
    }
    for (const OfficialDaysFileProblem& warning : officialDaysWarnings()) {
        err << "varnadel-cli: " << problemText(warning) << '\n';
    }
}
