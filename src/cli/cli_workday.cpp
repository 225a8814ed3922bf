#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_official_days.h"
#include "data/workday.h"

#include <optional>
#include <string>

namespace {

// The day asked about: the date given, or today in China (UTC+8), or with
// --local today on this machine; nullopt after reporting a problem on `err`.
std::optional<lunarcal::CivilDate> dayAskedAbout(Arguments arguments, std::ostream& err)
{
    if (arguments.empty()) {
        return chinasDate();
    }
    if (arguments.size() > 1) {
        reportBadArguments(err, "workday takes at most one argument: YYYY-MM-DD or --local");
        return std::nullopt;
    }
    if (arguments[0] == "--local") {
        return todaysDate();
    }
    const std::optional<lunarcal::CivilDate> date = readDate(arguments[0]);
    if (!date) {
        reportBadArguments(err, quoted(arguments[0]) + " is not a date of the form YYYY-MM-DD");
    }
    return date;
}

} // namespace

int runWorkday(Arguments arguments, std::ostream&, std::ostream& err)
{
    const std::optional<lunarcal::CivilDate> date = dayAskedAbout(arguments, err);
    if (!date) {
        return exitBadArguments;
    }
    if (!checkYear(err, date->year)) {
        return exitBadArguments;
    }
    reportOfficialDaysProblems(err);
    switch (workdayAnswer(*date)) {
    case WorkdayAnswer::workday:
        return exitSuccess;
    case WorkdayAnswer::restDay:
        return exitRestDay;
    case WorkdayAnswer::notCovered:
        break;
    }
    err << "varnadel-cli: " << notCoveredMessage(date->year) << '\n';
    return exitNotCovered;
}
