// varnadel-cli remember: the remembered days of the folder (day_folder.h),
// added, listed and removed.

#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_day_folder.h"
#include "cli_format.h"
#include "lunarcal/chinese_calendar.h"
#include "remembered/day_occurrence.h"
#include "remembered/day_rule_text.h"

#include <ctime>
#include <string>

namespace {

const char* const usage =
    "remember takes add NAME (--lunar MONTH DAY [--leap] | --solar MONTH DAY) [--since YEAR], list, or remove UID";

struct AddRequest {
    std::string name;
    DayRule rule;
    bool calendarGiven = false;
    bool sinceGiven = false;
};

// The year a rule begins without --since: the one holding today, a lunar
// year for a lunar rule.
std::int32_t yearOfToday(DayCalendar calendar)
{
    const lunarcal::CivilDate today = todaysDate();
    if (calendar == DayCalendar::gregorian)
        return today.year;
    const auto lunar = lunarcal::sharedCalendar().dateOfDay(lunarcal::civilDayOf(today));
    return lunar ? lunar->month.lunarYear : today.year;
}

bool readMonthAndDay(Arguments options, std::size_t& at, AddRequest& request, std::ostream& err)
{
    const std::string_view option = options[at];
    if (request.calendarGiven) {
        reportBadArguments(err, "remember add takes one of --lunar and --solar, once");
        return false;
    }
    if (at + 2 >= options.size()) {
        reportBadArguments(err, std::string{option} + " needs a MONTH and a DAY");
        return false;
    }
    const std::optional<std::int32_t> month = readNumber(options[at + 1]);
    const std::optional<std::int32_t> day = readNumber(options[at + 2]);
    if (!month || !day) {
        reportBadArguments(err, std::string{option} + " needs a MONTH and a DAY as numbers, not " +
                                    quoted(options[month ? at + 2 : at + 1]));
        return false;
    }
    request.calendarGiven = true;
    request.rule.calendar = option == "--lunar" ? DayCalendar::lunar : DayCalendar::gregorian;
    request.rule.month = *month;
    request.rule.day = *day;
    at += 2;
    return true;
}

bool readSince(Arguments options, std::size_t& at, AddRequest& request, std::ostream& err)
{
    if (request.sinceGiven || at + 1 >= options.size()) {
        reportBadArguments(err, request.sinceGiven ? "--since is given twice" : "--since needs a YEAR");
        return false;
    }
    const std::optional<std::int32_t> year = readNumber(options[++at]);
    if (!year) {
        reportBadArguments(err, quoted(options[at]) + " is not a year");
        return false;
    }
    request.sinceGiven = true;
    request.rule.firstYear = *year;
    return true;
}

bool readAddOption(Arguments options, std::size_t& at, AddRequest& request, std::ostream& err)
{
    const std::string_view option = options[at];
    if (option == "--lunar" || option == "--solar")
        return readMonthAndDay(options, at, request, err);
    if (option == "--since")
        return readSince(options, at, request, err);
    if (option == "--leap" && !request.rule.leapMonth) {
        request.rule.leapMonth = true;
        return true;
    }
    reportBadArguments(err, quoted(option) + " is not understood: " + usage);
    return false;
}

std::optional<AddRequest> readAddRequest(Arguments arguments, std::ostream& err)
{
    if (arguments.empty()) {
        reportBadArguments(err, usage);
        return std::nullopt;
    }
    AddRequest request{std::string{arguments[0]}, {}, false, false};
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        if (!readAddOption(arguments, at, request, err))
            return std::nullopt;
    }
    if (!request.calendarGiven) {
        reportBadArguments(err, "remember add needs --lunar MONTH DAY or --solar MONTH DAY");
        return std::nullopt;
    }
    if (!request.sinceGiven)
        request.rule.firstYear = yearOfToday(request.rule.calendar);
    std::optional<std::string> problem = nameProblem(request.name);
    if (!problem)
        problem = ruleProblem(request.rule);
    if (problem) {
        reportBadArguments(err, *problem);
        return std::nullopt;
    }
    return request;
}

int reportNotWritten(std::ostream& err, const std::string& problem)
{
    err << "varnadel-cli: " << problem << '\n';
    return exitNotWritten;
}

int runAdd(Arguments arguments, std::ostream& out, std::ostream& err)
{
    const std::optional<AddRequest> request = readAddRequest(arguments, err);
    if (!request)
        return exitBadArguments;
    const std::optional<std::filesystem::path> folder = dayFolderOrReport(err);
    if (!folder)
        return exitNotWritten;
    const RememberedDay day{newDayUid(), request->name, request->rule};
    if (const StoreOutcome problem = addDay(*folder, day, std::time(nullptr)))
        return reportNotWritten(err, storeProblemText(*problem));
    out << day.uid << '\n';
    return exitSuccess;
}

// 农历八月十五（1990年起）.
int runList(Arguments arguments, std::ostream& out, std::ostream& err)
{
    if (!arguments.empty())
        return reportBadArguments(err, "remember list takes no arguments");
    const std::optional<std::filesystem::path> folder = dayFolderOrReport(err);
    if (!folder)
        return exitNotWritten;
    const std::optional<std::vector<StoredDay>> days = readDaysReporting(*folder, err);
    if (!days)
        return exitNotWritten;
    const lunarcal::CivilDay today = lunarcal::civilDayOf(todaysDate());
    for (const StoredDay& stored : *days) {
        const std::optional<lunarcal::CivilDay> next = nextOccurrence(stored.day, today);
        out << stored.day.uid << '\t' << stored.day.name << '\t' << ruleTextSince(stored.day.rule) << '\t'
            << (next ? dateText(lunarcal::civilDateOf(*next)) : std::string{}) << '\n';
    }
    return exitSuccess;
}

int runRemove(Arguments arguments, std::ostream& err)
{
    if (arguments.size() != 1)
        return reportBadArguments(err, "remember remove takes one UID");
    const std::optional<std::filesystem::path> folder = dayFolderOrReport(err);
    if (!folder)
        return exitNotWritten;
    const std::optional<std::vector<StoredDay>> days = readDaysReporting(*folder, err);
    if (!days)
        return exitNotWritten;
    bool found = false;
    for (const StoredDay& stored : *days) {
        if (stored.day.uid != arguments[0])
            continue;
        found = true;
        if (const StoreOutcome problem = removeDay(stored))
            return reportNotWritten(err, storeProblemText(*problem));
    }
    if (!found)
        return reportBadArguments(err, "no remembered day has the UID " + quoted(arguments[0]));
    return exitSuccess;
}

} // namespace

int runRemember(Arguments arguments, std::ostream& out, std::ostream& err)
{
    const std::string_view action = arguments.empty() ? std::string_view{} : arguments[0];
    if (action == "add")
        return runAdd(arguments.subspan(1), out, err);
    if (action == "list")
        return runList(arguments.subspan(1), out, err);
    if (action == "remove")
        return runRemove(arguments.subspan(1), err);
    return reportBadArguments(err, usage);
}
