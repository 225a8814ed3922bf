#include <optional>
#include <string>

#include "cli_arguments.h"
#include "cli_command.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/month_page.h"

namespace {

constexpr int daysPerWeek = 7;

// A week is two lines: the day numbers, then the cell texts under them.
void writeWeek(std::ostream& out, const MonthPage& page, int firstCell)
{
    std::string numbers;
    std::string texts;
    for (int at = firstCell; at < firstCell + daysPerWeek; ++at) {
        const MonthCell& cell = page.cells.at(static_cast<std::size_t>(at));
        if (at > firstCell) {
            numbers += '\t';
            texts += '\t';
        }
        if (cell.day != 0) {
            numbers += std::to_string(cell.day);
            texts += cell.lunarText;
        }
    }
    out << numbers << '\n' << texts << '\n';
}

// 日 .. 六, a field each.
std::string weekdayHeader()
{
    std::string header;
    for (int weekday = 1; weekday <= daysPerWeek; ++weekday) {
        header += weekday > 1 ? "\t" : "";
        header += weekdayShortNameOf(weekday);
    }
    return header;
}

}  // namespace

int runMonth(Arguments arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() != 1) {
        return reportBadArguments(err, "month takes one argument: YYYY-MM");
    }
    const std::optional<YearMonth> month = readYearMonth(arguments[0]);
    if (!month) {
        return reportBadArguments(err, quoted(arguments[0]) + " is not a month of the form YYYY-MM");
    }
    if (!checkYear(err, month->year)) {
        return exitBadArguments;
    }

    const MonthPage page = monthPage(month->year, month->month, {}, LunarTextYears::EveryYear);
    const int usedCells = blankCellsBeforeFirst(month->year, month->month) + daysInMonth(month->year, month->month);
    out << weekdayHeader() << '\n';
    for (int firstCell = 0; firstCell < usedCells; firstCell += daysPerWeek) {
        writeWeek(out, page, firstCell);
    }
    return exitSuccess;
}
