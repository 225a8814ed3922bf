#include <optional>
#include <string>

#include "cli_arguments.h"
#include "cli_command.h"
#include "lunarcal/chinese_calendar.h"
#include "lunarcal/moment_days.h"
#include "lunarcal/sexagenary.h"

namespace {

lunarcal::LocalJulianDay momentOf(const CivilDateTime& when)
{
    const double secondOfDay = when.hour * 3600.0 + when.minute * 60.0 + when.second;
    return lunarcal::startOfCivilDay(lunarcal::civilDayOf(when.date)) + secondOfDay / 86400.0;
}

}  // namespace

int runPillars(Arguments arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() != 1) {
        return reportBadArguments(err, "pillars takes one argument: \"YYYY-MM-DD HH:MM:SS\"");
    }
    const std::optional<CivilDateTime> when = readDateTime(arguments[0]);
    if (!when) {
        return reportBadArguments(err, quoted(arguments[0]) + " is not a moment of the form YYYY-MM-DD HH:MM:SS");
    }
    if (!checkYear(err, when->date.year)) {
        return exitBadArguments;
    }
    const std::optional<lunarcal::Pillars> pillars = lunarcal::sharedCalendar().pillarsAt(momentOf(*when));
    if (!pillars) {
        return reportBadArguments(err, "no pillars for " + quoted(arguments[0]));
    }
    out << lunarcal::sexagenaryName(pillars->year) << '\t' << lunarcal::sexagenaryName(pillars->month) << '\t'
        << lunarcal::sexagenaryName(pillars->day) << '\t' << lunarcal::sexagenaryName(pillars->hour) << '\t'
        << lunarcal::zodiacAnimalOf(pillars->year) << '\n';
    return exitSuccess;
}
