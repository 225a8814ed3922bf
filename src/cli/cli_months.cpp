#include <string>

#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_format.h"
#include "lunarcal/chinese_calendar.h"

int runMonths(Arguments arguments, std::ostream& out, std::ostream& err)
{
    const bool computed = arguments.size() == 2 && arguments[1] == "--computed";
    if (arguments.size() != 1 && !computed) {
        return reportBadArguments(err, "months takes one argument: LUNAR_YEAR, then optionally --computed");
    }
    const auto lunarYear = readNumber(arguments[0]);
    if (!lunarYear) {
        return reportBadArguments(err, quoted(arguments[0]) + " is not a lunar year");
    }
    if (!checkYear(err, *lunarYear)) {
        return exitBadArguments;
    }
    lunarcal::ChineseCalendar computedCalendar(lunarcal::ChineseCalendar::MonthSource::computed);
    lunarcal::ChineseCalendar& calendar = computed ? computedCalendar : lunarcal::sharedCalendar();
    for (const lunarcal::ChineseMonth& month : calendar.monthsOfLunarYear(*lunarYear)) {
        out << dateText(lunarcal::civilDateOf(month.firstDay)) << '\t' << month.lunarYear << '\t' << month.number
            << '\t' << (month.isLeap ? 1 : 0) << '\t' << month.length << '\n';
    }
    return exitSuccess;
}
