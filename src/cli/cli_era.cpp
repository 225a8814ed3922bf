#include <optional>
#include <string>
#include <vector>

#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_format.h"
#include "engine/date_time_text.h"
#include "engine/day_count.h"
#include "engine/era_date_reading.h"
#include "engine/era_text.h"
#include "engine/julian_calendar.h"
#include "engine/lunar_service.h"

namespace {

constexpr std::int32_t daysPerWeek = 7;

struct EraRequest {
    std::string_view text;
    bool julian = false;
};

std::optional<EraRequest> readRequest(Arguments arguments, std::ostream& err)
{
    EraRequest request;
    bool textSeen = false;
    for (const std::string_view argument : arguments) {
        if (argument == "--julian" && !request.julian) {
            request.julian = true;
        } else if (!textSeen && !argument.starts_with("--")) {
            request.text = argument;
            textSeen = true;
        } else {
            reportBadArguments(err, "era takes an era date or YYYY-MM-DD, and --julian once (try --help)");
            return std::nullopt;
        }
    }
    if (!textSeen) {
        reportBadArguments(err, "era takes an era date such as 光绪三年五月初五, or YYYY-MM-DD");
        return std::nullopt;
    }
    return request;
}

// Sunday is weekday 1, as weekdayNameOf counts; a civil day's number is its
// Julian Day Number, and JDN 0 was a Monday.
std::int32_t weekdayOf(lunarcal::CivilDay day)
{
    return (day + 1) % daysPerWeek + 1;
}

// The day an era date names: date, weekday, day pillar, and before the
// Gregorian reform the date historians write.
std::string dayLineOf(lunarcal::CivilDay day)
{
    std::string line = dateText(lunarcal::civilDateOf(day)) + '\t' + std::string{weekdayNameOf(weekdayOf(day))} +
                       '\t' + stemBranchNames(dateTimeOfDay(day)).day + "日";
    if (isBeforeGregorianReform(day)) {
        line += "\t儒略历 ";
        line += dateText(julianDateOf(day));
    }
    return line;
}

// The eras that name a day: the main one, then those beside it.
std::string eraLineOf(const std::vector<EraDay>& eraDays)
{
    std::string line;
    for (const EraDay& eraDay : eraDays) {
        if (!line.empty()) {
            line += '\t';
        }
        line += eraDayText(eraDay);
    }
    return line;
}

std::optional<lunarcal::CivilDay> dayOfDateArgument(const EraRequest& request, std::ostream& err)
{
    const std::optional<lunarcal::CivilDay> day = readDayOfDate(request.text, request.julian);
    if (!day) {
        reportBadArguments(err, quoted(request.text) + " is not a date of the form YYYY-MM-DD" +
                                    (request.julian ? " (Julian before 1582-10-15)" : ""));
        return std::nullopt;
    }
    if (!checkYear(err, lunarcal::civilDateOf(*day).year)) {
        return std::nullopt;
    }
    return day;
}

bool looksLikeIsoDate(std::string_view text)
{
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

}  // namespace

int runEra(Arguments arguments, std::ostream& out, std::ostream& err)
{
    const std::optional<EraRequest> request = readRequest(arguments, err);
    if (!request) {
        return exitBadArguments;
    }
    if (looksLikeIsoDate(request->text)) {
        const std::optional<lunarcal::CivilDay> day = dayOfDateArgument(*request, err);
        if (!day) {
            return exitBadArguments;
        }
        const std::vector<EraDay> eraDays = eraDaysOf(*day);
        if (eraDays.empty()) {
            err << "varnadel-cli: no reign era holds " << dateText(lunarcal::civilDateOf(*day))
                << " (the eras known run from 1341-01-26 to 1949-09-30)\n";
            return exitNotCovered;
        }
        out << eraLineOf(eraDays) << '\n';
        return exitSuccess;
    }
    if (request->julian) {
        return reportBadArguments(err, "--julian reads a date YYYY-MM-DD, not an era date");
    }
    const EraDateReading reading = dayOfEraDateText(request->text);
    if (!reading.day) {
        return reportBadArguments(err, quoted(request->text) + ": " + reading.problem);
    }
    out << dayLineOf(*reading.day) << '\n';
    return exitSuccess;
}
