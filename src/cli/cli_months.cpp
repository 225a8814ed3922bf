#include <string>

#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_format.h"
#include "lunarcal/chinese_calendar.h"

int runMonths(Arguments arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() != 1) {
        return reportBadArguments(err, "months takes one argument: LUNAR_YEAR");
    }
    const auto lunarYear = readNumber(arguments[0]);
    if (!lunarYear) {
        return reportBadArguments(err, quoted(arguments[0]) + " is not a lunar year");
    }
    if (!checkYear(err, *lunarYear)) {
        return exitBadArguments;
    }
    for (const lunarcal::ChineseMonth& month : lunarcal::sharedCalendar().monthsOfLunarYear(*lunarYear)) {
        out << dateText(lunarcal::civilDateOf(month.firstDay)) << '\t' << month.lunarYear << '\t' << month.number
            << '\t' << (month.isLeap ? 1 : 0) << '\t' << month.length << '\n';
    }
    return exitSuccess;
}
