#include "cli_arguments.h"
#include "cli_calendar_events.h"
#include "cli_command.h"
#include "cli_day_folder.h"
#include "cli_icalendar.h"
#include "cli_official_days.h"
#include "cli_remembered_events.h"
#include "data/official_days.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

struct IcsRequest {
    std::int32_t firstYear = 0;
    std::int32_t lastYear = 0;
    EventChoice choice;
    bool rememberedDays = false;
};

const char* const usage = "ics takes YEAR [--to YEAR] [--months] [--holidays] [--remembered]";

std::optional<std::int32_t> readYear(std::string_view text, std::ostream& err)
{
    const std::optional<std::int32_t> year = readNumber(text);
    if (!year) {
        reportBadArguments(err, quoted(text) + " is not a year");
        return std::nullopt;
    }
    if (!checkYear(err, *year)) {
        return std::nullopt;
    }
    return year;
}

bool reportRepeated(std::ostream& err, std::string_view option)
{
    reportBadArguments(err, std::string{option} + " is given twice");
    return false;
}

// Reads the option at `at` into `request`, moving `at` past its value;
// false once a fault has been reported. `toSeen` tells whether --to came before.
bool readOption(Arguments options, std::size_t& at, bool& toSeen, IcsRequest& request, std::ostream& err)
{
    const std::string_view option = options[at];
    bool* const flag = option == "--months" ? &request.choice.monthStarts
        : option == "--holidays"            ? &request.choice.officialDays
        : option == "--remembered"          ? &request.rememberedDays
                                            : nullptr;
    if (flag != nullptr) {
        if (*flag) {
            return reportRepeated(err, option);
        }
        *flag = true;
        return true;
    }
    if (option != "--to") {
        reportBadArguments(err, quoted(option) + " is not understood: " + usage);
        return false;
    }
    if (toSeen) {
        return reportRepeated(err, option);
    }
    if (at + 1 == options.size()) {
        reportBadArguments(err, "--to needs a YEAR");
        return false;
    }
    const std::optional<std::int32_t> year = readYear(options[++at], err);
    toSeen = true;
    request.lastYear = year.value_or(request.lastYear);
    return year.has_value();
}

// The options after YEAR, in any order, each at most once.
bool readOptions(Arguments options, IcsRequest& request, std::ostream& err)
{
    bool toSeen = false;
    for (std::size_t at = 0; at < options.size(); ++at) {
        if (!readOption(options, at, toSeen, request, err)) {
            return false;
        }
    }
    return true;
}

std::optional<IcsRequest> readRequest(Arguments arguments, std::ostream& err)
{
    if (arguments.empty()) {
        reportBadArguments(err, usage);
        return std::nullopt;
    }
    const std::optional<std::int32_t> year = readYear(arguments[0], err);
    if (!year) {
        return std::nullopt;
    }
    IcsRequest request{*year, *year, {}, false};
    if (!readOptions(arguments.subspan(1), request, err)) {
        return std::nullopt;
    }
    if (request.lastYear < request.firstYear) {
        reportBadArguments(err,
                           "--to " + std::to_string(request.lastYear) + " is before " +
                               std::to_string(request.firstYear));
        return std::nullopt;
    }
    return request;
}

std::string yearsText(std::int32_t first, std::int32_t last)
{
    return first == last ? std::to_string(first) : std::to_string(first) + ".." + std::to_string(last);
}

// The years asked for that the announcements do not cover get no official
// days; one line says so, rather than a file that seems to have none.
void noteYearsWithoutOfficialDays(const IcsRequest& request, std::ostream& err)
{
    std::vector<std::string> missing;
    for (std::int32_t year = request.firstYear; year <= request.lastYear; ++year) {
        if (officialDaysCover(year)) {
            continue;
        }
        std::int32_t last = year;
        while (last < request.lastYear && !officialDaysCover(last + 1)) {
            ++last;
        }
        missing.push_back(yearsText(year, last));
        year = last;
    }
    if (missing.empty()) {
        return;
    }
    std::string joined = missing.front();
    for (std::size_t index = 1; index < missing.size(); ++index) {
        joined += (index + 1 == missing.size() ? " and " : ", ") + missing[index];
    }
    err << "varnadel-cli: no official holidays for " << joined << ": the announcements in the data cover "
        << coveredYearsText() << '\n';
}

// The days of the folder; false, after a line on `err`, without a folder or
// with one that cannot be read.
bool readRememberedDays(std::vector<RememberedDay>& days, std::ostream& err)
{
    const std::optional<std::filesystem::path> folder = dayFolderOrReport(err);
    if (!folder) {
        return false;
    }
    const std::optional<std::vector<StoredDay>> stored = readDaysReporting(*folder, err);
    if (!stored) {
        return false;
    }
    days = daysOf(*stored);
    return true;
}

std::vector<CalendarEvent> eventsWithRememberedDays(std::int32_t year, EventChoice choice,
                                                    std::span<const RememberedDay> remembered)
{
    std::vector<CalendarEvent> events = eventsOfYear(year, choice);
    if (remembered.empty()) {
        return events;
    }
    for (CalendarEvent& event : rememberedEventsOfYear(remembered, year)) {
        events.push_back(std::move(event));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const CalendarEvent& a, const CalendarEvent& b) { return a.day < b.day; });
    return events;
}

} // namespace

int runIcs(Arguments arguments, std::ostream& out, std::ostream& err)
{
    const std::optional<IcsRequest> request = readRequest(arguments, err);
    if (!request) {
        return exitBadArguments;
    }
    if (request->choice.officialDays) {
        reportOfficialDaysProblems(err);
        noteYearsWithoutOfficialDays(*request, err);
    }
    std::vector<RememberedDay> remembered;
    if (request->rememberedDays && !readRememberedDays(remembered, err)) {
        return exitNotWritten;
    }
    const std::time_t stamp = std::time(nullptr);
    out << icalendarHead();
    for (std::int32_t year = request->firstYear; year <= request->lastYear; ++year) {
        for (const CalendarEvent& event : eventsWithRememberedDays(year, request->choice, remembered)) {
            out << icalendarEvent(event, stamp);
        }
    }
    out << icalendarTail();
    return exitSuccess;
}
