#include <optional>
#include <string>

#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_format.h"
#include "lunarcal/chinese_calendar.h"

namespace {

std::optional<bool> readLeapWord(std::string_view text)
{
    if (text == "leap" || text == "1") {
        return true;
    }
    if (text == "0") {
        return false;
    }
    return std::nullopt;
}

std::string monthName(std::int32_t lunarYear, std::int32_t month, bool isLeap)
{
    return std::string{isLeap ? "leap month " : "month "} + std::to_string(month) + " of lunar year " +
           std::to_string(lunarYear);
}

}  // namespace

int runSolar(Arguments arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() != 3 && arguments.size() != 4) {
        return reportBadArguments(err, "solar takes LUNAR_YEAR MONTH DAY and optionally leap");
    }
    const auto lunarYear = readNumber(arguments[0]);
    const auto month = readNumber(arguments[1]);
    const auto day = readNumber(arguments[2]);
    const auto isLeap = arguments.size() == 4 ? readLeapWord(arguments[3]) : std::optional<bool>{false};
    if (!lunarYear || !month || !day) {
        return reportBadArguments(err, "LUNAR_YEAR, MONTH and DAY must be whole numbers");
    }
    if (!isLeap) {
        return reportBadArguments(err, quoted(arguments[3]) + " is not 'leap', 1 or 0");
    }
    if (!checkYear(err, *lunarYear)) {
        return exitBadArguments;
    }
    if (*month < 1 || *month > 12) {
        return reportBadArguments(err, "month " + std::to_string(*month) + " is outside 1..12");
    }
    const auto found = lunarcal::sharedCalendar().month(*lunarYear, *month, *isLeap);
    if (!found) {
        return reportBadArguments(err, "lunar year " + std::to_string(*lunarYear) + " has no leap month " +
                                           std::to_string(*month));
    }
    if (*day < 1 || *day > found->length) {
        return reportBadArguments(err, monthName(*lunarYear, *month, *isLeap) + " has days 1.." +
                                           std::to_string(found->length));
    }
    out << dateText(lunarcal::civilDateOf(found->firstDay + *day - 1)) << '\n';
    return exitSuccess;
}
