#include "cli_command.h"

#include <ctime>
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

lunarcal::CivilDate chinasDate()
{
    constexpr std::time_t chinaOffsetSeconds = 8 * 60 * 60;
    const std::time_t chinaNow = std::time(nullptr) + chinaOffsetSeconds;
    std::tm china{};
    if (gmtime_r(&chinaNow, &china) == nullptr) {
        return todaysDate();
    }
    const DateTimeParts now = partsOf(dateTimeOfLocalTime(china));
    return {now.year, now.month, now.day};
}
