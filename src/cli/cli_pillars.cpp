#include <optional>
#include <string>

#include "cli_arguments.h"
#include "cli_command.h"
#include "lunarcal/astronomy.h"
#include "lunarcal/chinese_calendar.h"
#include "lunarcal/sexagenary.h"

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
    const lunarcal::LocalJulianDay moment = lunarcal::julianDayFromCivil(
        when->date.year, when->date.month, when->date.day, when->hour, when->minute, when->second);
    const std::optional<lunarcal::Pillars> pillars = lunarcal::sharedCalendar().pillarsAt(moment);
    if (!pillars) {
        return reportBadArguments(err, "no pillars for " + quoted(arguments[0]));
    }
    out << lunarcal::sexagenaryName(pillars->year) << '\t' << lunarcal::sexagenaryName(pillars->month) << '\t'
        << lunarcal::sexagenaryName(pillars->day) << '\t' << lunarcal::sexagenaryName(pillars->hour) << '\t'
        << lunarcal::zodiacAnimalOf(pillars->year) << '\n';
    return exitSuccess;
}
