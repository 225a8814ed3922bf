#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_field_format.h"
#include "cli_format.h"
#include "cli_json.h"
#include "cli_official_days.h"
#include "cli_utf8.h"
#include "data/day_facts.h"
#include "data/day_texts.h"
#include "engine/era_text.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct TodayRequest {
    lunarcal::CivilDate date;
    std::optional<std::string_view> format;
    bool json = false;
};

std::vector<NamedField> namedFields(const lunarcal::CivilDate& date, const DayFacts& facts)
{
    return {
        {"date", dateText(date)},
        {"weekday", facts.weekday},
        {"lunar", facts.lunar},
        {"ganzhi", facts.ganzhi},
        {"animal", facts.animal},
        {"term", facts.term},
        {"festival", facts.festival},
        {"holiday", facts.holiday},
        {"holiday_name", facts.holidayName},
        {"next_term", facts.nextTerm},
        {"days_to_next_term", daysText(facts.daysToNextTerm)},
        {"next_holiday", facts.nextHoliday ? facts.nextHoliday->holiday : std::string{}},
        {"days_to_next_holiday", facts.nextHoliday ? std::to_string(facts.nextHoliday->days) : std::string{}},
        {"era", mainEraText(lunarcal::civilDayOf(date))},
    };
}

// One word a status bar's style sheet can select on, the strongest first.
std::string_view classOf(const DayFacts& facts)
{
    if (facts.holiday == "休") {
        return "rest-day";
    }
    if (facts.holiday == "班") {
        return "make-up-workday";
    }
    if (!facts.festival.empty()) {
        return "festival";
    }
    return facts.term.empty() ? "ordinary-day" : "solar-term";
}

std::string jsonObject(const std::string& text, const std::string& tooltip, std::string_view className)
{
    return "{\"text\":" + jsonString(text) + ",\"tooltip\":" + jsonString(tooltip) +
        ",\"class\":" + jsonString(className) + "}";
}

bool readDateValue(std::string_view value, TodayRequest& request, std::ostream& err)
{
    const std::optional<lunarcal::CivilDate> date = readDate(value);
    if (!date) {
        reportBadArguments(err, quoted(value) + " is not a date of the form YYYY-MM-DD");
        return false;
    }
    request.date = *date;
    return checkYear(err, date->year);
}

// Reads --date, --format and --json, each at most once; nullopt after
// reporting a problem on `err`.
std::optional<TodayRequest> readRequest(Arguments arguments, std::ostream& err)
{
    TodayRequest request{todaysDate(), std::nullopt, false};
    std::set<std::string_view> seen;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view option = arguments[at];
        if (option != "--date" && option != "--format" && option != "--json") {
            reportBadArguments(err, "today does not take " + quoted(option) + " (try --help)");
            return std::nullopt;
        }
        if (!seen.insert(option).second) {
            reportBadArguments(err, "today takes " + std::string{option} + " once");
            return std::nullopt;
        }
        if (option == "--json") {
            request.json = true;
            continue;
        }
        if (at + 1 == arguments.size()) {
            reportBadArguments(err, std::string{option} + " needs a value");
            return std::nullopt;
        }
        const std::string_view value = arguments[++at];
        if (option == "--format" && !isUtf8(value)) {
            // The output is UTF-8, and the JSON a status bar parses must be.
            reportBadArguments(err, "the --format text is not UTF-8");
            return std::nullopt;
        }
        if (option == "--format") {
            request.format = value;
        } else if (!readDateValue(value, request, err)) {
            return std::nullopt;
        }
    }
    return request;
}

} // namespace

int runToday(Arguments arguments, std::ostream& out, std::ostream& err)
{
    const std::optional<TodayRequest> request = readRequest(arguments, err);
    if (!request) {
        return exitBadArguments;
    }
    reportOfficialDaysProblems(err);
    const DayFacts facts = dayFactsOf(request->date);
    std::string text = dayLine(request->date, facts);
    if (request->format) {
        std::string problem;
        const std::optional<std::string> filled =
            fillFields(*request->format, namedFields(request->date, facts), problem);
        if (!filled) {
            return reportBadArguments(err, problem);
        }
        text = *filled;
    }
    if (request->json) {
        text = jsonObject(text, dayTooltip(request->date, facts), classOf(facts));
    }
    out << text << '\n';
    return exitSuccess;
}
