#include "data/official_days_text.h"

#include "data/official_days_name.h"
#include "engine/date_time_parts.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <tuple>

namespace {

constexpr std::int32_t firstYear = 100;
constexpr std::int32_t lastYear = 9999;
constexpr std::int32_t sunday = 1;
constexpr std::int32_t saturday = 7;
constexpr std::string_view header = "date\tday\tholiday";
// The holidays every announced year has; a year the file claims must list a
// rest day of one of them.
constexpr std::string_view newYear = "元旦";
constexpr std::string_view springFestival = "春节";

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::optional<std::int32_t> numberOf(std::string_view text, std::size_t digits)
{
    std::int32_t value = 0;
    if (text.size() != digits) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> yearOf(std::string_view text)
{
    const std::optional<std::int32_t> year = numberOf(text, 4);
    if (!year || *year < firstYear || *year > lastYear) {
        return std::nullopt;
    }
    return year;
}

// YYYY-MM-DD of a real day of the years 100..9999.
std::optional<lunarcal::CivilDate> dateOf(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<std::int32_t> year = yearOf(text.substr(0, 4));
    const std::optional<std::int32_t> month = numberOf(text.substr(5, 2), 2);
    const std::optional<std::int32_t> day = numberOf(text.substr(8, 2), 2);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return lunarcal::CivilDate{*year, *month, *day};
}

bool isWeekend(lunarcal::CivilDate date)
{
    const std::int32_t weekday = weekdayOf(makeDateTime(date.year, date.month, date.day));
    return weekday == sunday || weekday == saturday;
}

bool isAfter(const lunarcal::CivilDate& later, const lunarcal::CivilDate& earlier)
{
    return std::tie(later.year, later.month, later.day) > std::tie(earlier.year, earlier.month, earlier.day);
}

using LineAnswer = std::optional<std::string>; // what is wrong with the line; none when it holds

bool isNewYearOrSpringFestival(const ListedOfficialDay& day)
{
    return day.kind == OfficialDayKind::rest && (day.holiday == newYear || day.holiday == springFestival);
}

// The first year of the years line that lists no rest day of its 元旦 or 春节.
std::optional<std::int32_t> yearListedWithout(const OfficialYears& years,
                                              const std::vector<ListedOfficialDay>& days)
{
    std::set<std::int32_t> listed;
    for (const ListedOfficialDay& day : days) {
        if (isNewYearOrSpringFestival(day)) {
            listed.insert(day.date.year);
        }
    }
    for (std::int32_t year = years.first; year <= years.last; ++year) {
        if (!listed.contains(year)) {
            return year;
        }
    }
    return std::nullopt;
}

LineAnswer readYearsLine(const std::vector<std::string_view>& fields, std::optional<OfficialYears>& years)
{
    if (years) {
        return "a second years line";
    }
    const std::optional<std::int32_t> first = fields.size() == 3 ? yearOf(fields[1]) : std::nullopt;
    const std::optional<std::int32_t> last = fields.size() == 3 ? yearOf(fields[2]) : std::nullopt;
    if (!first || !last || *last < *first) {
        return "expected: years, a tab, the first year, a tab, the last year (YYYY, 0100..9999)";
    }
    years = OfficialYears{*first, *last};
    return std::nullopt;
}

LineAnswer readDayLine(const std::vector<std::string_view>& fields, const std::optional<OfficialYears>& years,
                       std::vector<ListedOfficialDay>& days)
{
    if (fields.size() != 3) {
        return "expected: the date (YYYY-MM-DD), a tab, 休 or 班, a tab, the holiday's name";
    }
    const std::optional<lunarcal::CivilDate> date = dateOf(fields[0]);
    if (!date) {
        return std::string{fields[0]} + " is not a date of the form YYYY-MM-DD";
    }
    if (!years) {
        return "a day before the years line";
    }
    if (date->year < years->first || date->year > years->last) {
        return std::string{fields[0]} + " lies outside the years of the years line";
    }
    if (!days.empty() && !isAfter(*date, days.back().date)) {
        return std::string{fields[0]} + " is not after the day before it";
    }
    if (fields[1] != "休" && fields[1] != "班") {
        return "the day is neither 休 nor 班";
    }
    const OfficialDayKind kind = fields[1] == "休" ? OfficialDayKind::rest : OfficialDayKind::makeUpWork;
    if (kind == OfficialDayKind::makeUpWork && !isWeekend(*date)) {
        return std::string{fields[0]} + " is 班 but not a Saturday or a Sunday";
    }
    if (fields[2].empty()) {
        return "the holiday's name is missing";
    }
    if (std::optional<std::string> problem = holidayNameProblem(fields[2])) {
        return problem;
    }
    days.push_back({*date, kind, std::string{fields[2]}});
    return std::nullopt;
}

LineAnswer readLine(std::string_view line, std::optional<OfficialYears>& years, std::vector<ListedOfficialDay>& days)
{
    if (line.empty() || line.starts_with('#') || line == header) {
        return std::nullopt;
    }
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.front() == "years") {
        return readYearsLine(fields, years);
    }
    return readDayLine(fields, years, days);
}

} // namespace

std::variant<OfficialDaysText, OfficialDaysTextProblem> readOfficialDaysText(std::string_view text)
{
    std::optional<OfficialYears> years;
    std::int32_t yearsLine = 0;
    std::vector<ListedOfficialDay> days;
    std::int32_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const bool hadYears = years.has_value();
        if (const LineAnswer problem = readLine(line, years, days)) {
            return OfficialDaysTextProblem{number, *problem};
        }
        if (!hadYears && years) {
            yearsLine = number;
        }
    }
    if (!years) {
        return OfficialDaysTextProblem{std::max(number, 1), "no years line"};
    }
    if (const std::optional<std::int32_t> year = yearListedWithout(*years, days)) {
        return OfficialDaysTextProblem{
            yearsLine,
            std::to_string(*year) + " is on the years line, but no rest day of its 元旦 or 春节 is listed"};
    }
    return OfficialDaysText{*years, yearsLine, std::move(days)};
}
