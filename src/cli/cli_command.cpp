#include "cli_command.h"

#include <string>

#include "core/date_time.h"
#include "engine/argument_text.h"
#include "engine/current_date_time.h"
#include "engine/date_time_parts.h"

int reportBadArguments(std::ostream& err, std::string_view message)
{
    err << "varnadel-cli: " << message << '\n';
    return exitBadArguments;
}

std::string quoted(std::string_view argument)
{
    return quotedArgument(argument);
}

bool checkYear(std::ostream& err, std::int32_t year)
{
    if (year >= firstDateTimeYear && year <= lastDateTimeYear) {
        return true;
    }
    reportBadArguments(err, "year " + std::to_string(year) + " is outside 100..9999");
    return false;
}

lunarcal::CivilDate todaysDate()
{
    const DateTimeParts now = partsOf(currentDateTime());
    return {now.year, now.month, now.day};
}
