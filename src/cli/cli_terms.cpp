#include <string>

#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_format.h"
#include "lunarcal/chinese_calendar.h"
#include "lunarcal/solar_term_names.h"

int runTerms(Arguments arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() != 1) {
        return reportBadArguments(err, "terms takes one argument: YEAR");
    }
    const auto year = readNumber(arguments[0]);
    if (!year) {
        return reportBadArguments(err, quoted(arguments[0]) + " is not a year");
    }
    if (!checkYear(err, *year)) {
        return exitBadArguments;
    }
    const lunarcal::SolarTermsOfYear& terms = *lunarcal::sharedCalendar().terms(*year);
    for (std::int32_t n = 1; n <= lunarcal::solarTermCount; ++n) {
        out << n << '\t' << lunarcal::solarTermNameOf(n) << '\t' << momentText(terms.moment(n)) << '\n';
    }
    return exitSuccess;
}
