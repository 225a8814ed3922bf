#include "cli_arguments.h"

#include <chrono>
#include <vector>

#include "engine/julian_calendar.h"

namespace {

constexpr std::size_t maximumDigits = 9;

std::vector<std::string_view> fieldsOf(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        fields.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) {
            return fields;
        }
        begin = end + 1;
    }
}

std::optional<std::int32_t> readField(std::string_view text, std::size_t maximumLength)
{
    if (text.size() > maximumLength) {
        return std::nullopt;
    }
    return readNumber(text);
}

bool isRealDate(const lunarcal::CivilDate& date)
{
    using namespace std::chrono;
    return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                          day{static_cast<unsigned>(date.day)}}
        .ok();
}

// The three numbers of "YYYY-MM-DD", not yet asked whether a calendar has
// that date.
std::optional<lunarcal::CivilDate> readDateFields(std::string_view text)
{
    const std::vector<std::string_view> fields = fieldsOf(text, '-');
    if (fields.size() != 3) {
        return std::nullopt;
    }
    const auto year = readField(fields[0], 4);
    const auto month = readField(fields[1], 2);
    const auto day = readField(fields[2], 2);
    if (!year || !month || !day) {
        return std::nullopt;
    }
    return lunarcal::CivilDate{*year, *month, *day};
}

}  // namespace

std::optional<std::int32_t> readNumber(std::string_view text)
{
    if (text.empty() || text.size() > maximumDigits) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<lunarcal::CivilDate> readDate(std::string_view text)
{
    const std::optional<lunarcal::CivilDate> date = readDateFields(text);
    if (!date || !isRealDate(*date)) {
        return std::nullopt;
    }
    return date;
}

std::optional<lunarcal::CivilDay> readDayOfDate(std::string_view text, bool julian)
{
    if (julian) {
        const std::optional<lunarcal::CivilDate> date = readDateFields(text);
        return date ? dayOfHistoricalDate(*date) : std::nullopt;
    }
    const std::optional<lunarcal::CivilDate> date = readDate(text);
    return date ? std::optional<lunarcal::CivilDay>{lunarcal::civilDayOf(*date)} : std::nullopt;
}

std::optional<YearMonth> readYearMonth(std::string_view text)
{
    const std::vector<std::string_view> fields = fieldsOf(text, '-');
    if (fields.size() != 2) {
        return std::nullopt;
    }
    const auto year = readField(fields[0], 4);
    const auto month = readField(fields[1], 2);
    if (!year || !month || *month < 1 || *month > 12) {
        return std::nullopt;
    }
    return YearMonth{*year, *month};
}

std::optional<CivilDateTime> readDateTime(std::string_view text)
{
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const auto date = readDate(text.substr(0, space));
    const std::vector<std::string_view> fields = fieldsOf(text.substr(space + 1), ':');
    if (!date || fields.size() < 2 || fields.size() > 3) {
        return std::nullopt;
    }
    const auto hour = readField(fields[0], 2);
    const auto minute = readField(fields[1], 2);
    const auto second = fields.size() == 3 ? readField(fields[2], 2) : std::optional<std::int32_t>{0};
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return CivilDateTime{*date, *hour, *minute, *second};
}
