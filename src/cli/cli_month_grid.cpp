#include <optional>
#include <string>

#include "cli_arguments.h"
#include "cli_command.h"
#include "engine/date_time_parts.h"
#include "engine/service_cell_text.h"

namespace {

constexpr int daysPerWeek = 7;

// A week is two lines: the day numbers, then the cell texts under them.
void writeWeek(std::ostream& out, YearMonth month, int firstCell, int leadingBlanks, int monthLength)
{
    std::string numbers;
    std::string texts;
    for (int cell = firstCell; cell < firstCell + daysPerWeek; ++cell) {
        const int day = cell - leadingBlanks + 1;
        if (cell > firstCell) {
            numbers += '\t';
            texts += '\t';
        }
        if (day >= 1 && day <= monthLength) {
            numbers += std::to_string(day);
            texts += serviceCellText(month.year, month.month, day);
        }
    }
    out << numbers << '\n' << texts << '\n';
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

    const int leadingBlanks = blankCellsBeforeFirst(month->year, month->month);
    const int monthLength = daysInMonth(month->year, month->month);
    out << "日\t一\t二\t三\t四\t五\t六\n";
    for (int firstCell = 0; firstCell < leadingBlanks + monthLength; firstCell += daysPerWeek) {
        writeWeek(out, *month, firstCell, leadingBlanks, monthLength);
    }
    return exitSuccess;
}
