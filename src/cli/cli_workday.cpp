#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_official_days.h"
#include "data/workday.h"

#include <optional>
#include <string>

int runWorkday(Arguments arguments, std::ostream&, std::ostream& err)
{
    if (arguments.size() > 1) {
        return reportBadArguments(err, "workday takes at most one argument: YYYY-MM-DD");
    }
    std::optional<lunarcal::CivilDate> date = todaysDate();
    if (!arguments.empty()) {
        date = readDate(arguments[0]);
        if (!date) {
            return reportBadArguments(err, quoted(arguments[0]) + " is not a date of the form YYYY-MM-DD");
        }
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
