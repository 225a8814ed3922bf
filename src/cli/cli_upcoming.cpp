// varnadel-cli upcoming: the remembered days of the next N days.

#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_day_folder.h"
#include "cli_format.h"
#include "data/day_facts.h"
#include "remembered/day_occurrence.h"

#include <algorithm>

namespace {

constexpr std::int32_t defaultDays = 30;
// Ten years ahead is as far as a reminder list is of use.
constexpr std::int32_t mostDays = 3660;

std::optional<std::int32_t> readDays(Arguments arguments, std::ostream& err)
{
    if (arguments.empty())
        return defaultDays;
    if (arguments.size() != 2 || arguments[0] != "--days") {
        reportBadArguments(err, "upcoming takes [--days N]");
        return std::nullopt;
    }
    const std::optional<std::int32_t> days = readNumber(arguments[1]);
    if (!days || *days < 1 || *days > mostDays) {
        reportBadArguments(err, "--days takes a number of days 1.." + std::to_string(mostDays) + ", not " +
                                    quoted(arguments[1]));
        return std::nullopt;
    }
    return days;
}

} // namespace

int runUpcoming(Arguments arguments, std::ostream& out, std::ostream& err)
{
    const std::optional<std::int32_t> days = readDays(arguments, err);
    if (!days)
        return exitBadArguments;
    const std::optional<std::filesystem::path> folder = dayFolderOrReport(err);
    if (!folder)
        return exitNotWritten;
    const std::optional<std::vector<StoredDay>> stored = readDaysReporting(*folder, err);
    if (!stored)
        return exitNotWritten;
    const std::vector<RememberedDay> remembered = daysOf(*stored);
    const lunarcal::CivilDay today = lunarcal::civilDayOf(todaysDate());
    const lunarcal::CivilDay last = std::min(today + *days - 1, lunarcal::civilDayOf({9999, 12, 31}));
    for (const Occurrence& occurrence : occurrencesBetween(remembered, today, last)) {
        const lunarcal::CivilDate date = lunarcal::civilDateOf(occurrence.day);
        const DayFacts facts = dayFactsOf(date);
        out << dateText(date) << '\t' << facts.weekday << '\t' << occurrence.day - today << '\t'
            << occurrenceName(remembered, occurrence) << '\t' << facts.lunar << '\n';
    }
    return exitSuccess;
}
