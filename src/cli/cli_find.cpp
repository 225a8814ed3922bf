// varnadel-cli find: the days whose day officer suits an activity (择日).

#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_format.h"
#include "cli_official_days.h"
#include "core/date_time.h"
#include "data/chosen_days.h"
#include "data/official_days.h"
#include "engine/month_page.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Without --to: the first day and the 89 after it, a season ahead, as
// upcoming counts its days from today.
constexpr std::int32_t daysWithoutTo = 90;
// No one plans a day further ahead; ten years take a few hundredths of a
// second.
constexpr std::int32_t longestSpanInYears = 10;

const char* const usage =
    "find takes ACTIVITY [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--rest-days], or --list";

struct FindRequest {
    std::optional<std::string_view> activity;
    std::optional<lunarcal::CivilDate> from;
    std::optional<lunarcal::CivilDate> to;
    bool restDaysOnly = false;
};

struct DayRange {
    lunarcal::CivilDate from;
    lunarcal::CivilDate to;
};

std::optional<lunarcal::CivilDate> readDateValue(std::string_view value, std::ostream& err)
{
    const std::optional<lunarcal::CivilDate> date = readDate(value);
    if (!date) {
        reportBadArguments(err, quoted(value) + " is not a date of the form YYYY-MM-DD");
        return std::nullopt;
    }
    if (!checkYear(err, date->year)) {
        return std::nullopt;
    }
    return date;
}

// Reads the option at `at` (and its value, moving `at` past it) into
// `request`; false after reporting a problem on `err`.
bool readOption(Arguments arguments, std::size_t& at, FindRequest& request, std::set<std::string_view>& seen,
                std::ostream& err)
{
    const std::string_view option = arguments[at];
    if (option != "--from" && option != "--to" && option != "--rest-days") {
        reportBadArguments(err, "find does not take " + quoted(option) + " (try --help)");
        return false;
    }
    if (!seen.insert(option).second) {
        reportBadArguments(err, "find takes " + std::string{option} + " once");
        return false;
    }
    if (option == "--rest-days") {
        request.restDaysOnly = true;
        return true;
    }
    if (at + 1 == arguments.size()) {
        reportBadArguments(err, std::string{option} + " needs a date (YYYY-MM-DD)");
        return false;
    }
    const std::optional<lunarcal::CivilDate> date = readDateValue(arguments[++at], err);
    (option == "--from" ? request.from : request.to) = date;
    return date.has_value();
}

std::optional<FindRequest> readRequest(Arguments arguments, std::ostream& err)
{
    FindRequest request;
    std::set<std::string_view> seen;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (!arguments[at].starts_with("--")) {
            if (request.activity) {
                reportBadArguments(err, "find takes one ACTIVITY, not also " + quoted(arguments[at]));
                return std::nullopt;
            }
            request.activity = arguments[at];
        } else if (!readOption(arguments, at, request, seen, err)) {
            return std::nullopt;
        }
    }
    if (!request.activity) {
        reportBadArguments(err, usage);
        return std::nullopt;
    }
    return request;
}

// An item of the almanac's lists, or a part of one as it writes it. The
// empty text is a part of every item but names nothing.
bool almanacNames(std::string_view activity)
{
    const std::vector<std::string> activities = almanacActivities();
    return !activity.empty() &&
        std::any_of(activities.begin(), activities.end(),
                    [activity](const std::string& item) { return item.find(activity) != std::string::npos; });
}

lunarcal::CivilDate lastDayWithoutTo(const lunarcal::CivilDate& from)
{
    const lunarcal::CivilDay lastDay = lunarcal::civilDayOf({lastDateTimeYear, 12, 31});
    return lunarcal::civilDateOf(std::min(lunarcal::civilDayOf(from) + daysWithoutTo - 1, lastDay));
}

bool isMoreThanSpanApart(const lunarcal::CivilDate& from, const lunarcal::CivilDate& to)
{
    return std::tuple{to.year, to.month, to.day} >
        std::tuple{from.year + longestSpanInYears, from.month, from.day};
}

bool touchesAlmanacYears(const DayRange& range)
{
    for (std::int32_t year = range.from.year; year <= range.to.year; ++year) {
        if (isAlmanacYear(year)) {
            return true;
        }
    }
    return false;
}

std::optional<DayRange> rangeOf(const FindRequest& request, std::ostream& err)
{
    const lunarcal::CivilDate from = request.from.value_or(todaysDate());
    const DayRange range{from, request.to.value_or(lastDayWithoutTo(from))};
    if (lunarcal::civilDayOf(range.from) > lunarcal::civilDayOf(range.to)) {
        const std::string fromText =
            request.from ? "--from " + dateText(from) : "today (" + dateText(from) + ")";
        reportBadArguments(err, fromText + " is after --to " + dateText(range.to));
        return std::nullopt;
    }
    if (isMoreThanSpanApart(range.from, range.to)) {
        reportBadArguments(
            err, "--from and --to are more than " + std::to_string(longestSpanInYears) + " years apart");
        return std::nullopt;
    }
    if (!touchesAlmanacYears(range)) {
        reportBadArguments(err,
                           "the almanac names the day officers of 1901..2048 only, not of " +
                               dateText(range.from) + ".." + dateText(range.to));
        return std::nullopt;
    }
    return range;
}

// "2027" or "2027..2030" for each run of the range's almanac years that the
// announcements do not cover, ", " between them.
std::string yearsWithoutOfficialDays(const DayRange& range)
{
    std::string text;
    for (std::int32_t year = range.from.year; year <= range.to.year; ++year) {
        if (!isAlmanacYear(year) || officialDaysCover(year)) {
            continue;
        }
        std::int32_t last = year;
        while (last < range.to.year && isAlmanacYear(last + 1) && !officialDaysCover(last + 1)) {
            ++last;
        }
        text += (text.empty() ? "" : ", ") + std::to_string(year);
        text += last == year ? "" : ".." + std::to_string(last);
        year = last;
    }
    return text;
}

// Without an announcement a year's days off are its weekends alone; one line
// says so rather than let a week of 国庆节 seem to be workdays.
void noteYearsWithoutOfficialDays(const DayRange& range, std::ostream& err)
{
    const std::string years = yearsWithoutOfficialDays(range);
    if (!years.empty()) {
        err << "varnadel-cli: no official holidays known for " << years << " (known: " << coveredYearsText()
            << "): only Saturdays and Sundays count as rest days there\n";
    }
}

std::string lineOf(const ChosenDay& day)
{
    return dateText(day.date) + '\t' + day.weekday + '\t' + day.lunarDate + '\t' + day.officer + '\t' +
        day.mansion + '\t' + (day.auspicious ? "黄道" : "黑道") + '\t' + day.official + '\n';
}

int listActivities(std::ostream& out)
{
    for (const std::string& activity : almanacActivities()) {
        out << activity << '\n';
    }
    return exitSuccess;
}

} // namespace

int runFind(Arguments arguments, std::ostream& out, std::ostream& err)
{
    if (std::find(arguments.begin(), arguments.end(), "--list") != arguments.end()) {
        return arguments.size() == 1 ? listActivities(out)
                                     : reportBadArguments(err, "find --list takes no other argument");
    }
    const std::optional<FindRequest> request = readRequest(arguments, err);
    if (!request) {
        return exitBadArguments;
    }
    if (!almanacNames(*request->activity)) {
        return reportBadArguments(
            err, quoted(*request->activity) + " is not an activity the almanac names (see find --list)");
    }
    const std::optional<DayRange> range = rangeOf(*request, err);
    if (!range) {
        return exitBadArguments;
    }
    reportOfficialDaysProblems(err);
    if (request->restDaysOnly) {
        noteYearsWithoutOfficialDays(*range, err);
    }
    for (const ChosenDay& day :
         daysSuitedFor(*request->activity, range->from, range->to, request->restDaysOnly)) {
        out << lineOf(day);
    }
    return exitSuccess;
}
