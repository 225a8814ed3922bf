#include "engine/month_page.h"

#include "engine/date_time_parts.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_service.h"

namespace {

constexpr std::int32_t daysPerWeek = 7;

void addAlmanacMarks(MonthCell& cell, std::int32_t year, std::int32_t month, const DisplayOptions& options)
{
    if (options.stemBranch)
        cell.pillar = stemBranchNames(makeDateTime(year, month, cell.day)).day;
    if (options.officer)
        cell.officer = dayOfficer(year, month, cell.day);
    if (options.mansion)
        cell.mansion = dayMansion(year, month, cell.day);
}

} // namespace

Ink inkOfWeekdayColumn(std::int32_t column)
{
    return column == 0 ? Ink::Sunday : column == daysPerWeek - 1 ? Ink::Saturday : Ink::Plain;
}

const MonthCell* MonthPage::cellOfDay(std::int32_t day) const
{
    if (day < 1 || day > daysInMonth(year, month))
        return nullptr;
    return &cells.at(static_cast<std::size_t>(blankCellsBeforeFirst(year, month) + day - 1));
}

bool isAlmanacYear(std::int32_t year)
{
    return year >= 1901 && year <= 2048;
}

MonthCell monthCell(std::int32_t year, std::int32_t month, std::int32_t day,
                    const DisplayOptions& options, LunarTextYears years)
{
    MonthCell cell;
    cell.day = day;
    cell.column = (blankCellsBeforeFirst(year, month) + day - 1) % daysPerWeek;
    cell.dayInk = inkOfWeekdayColumn(cell.column);
    cell.almanacYear = isAlmanacYear(year);
    if (cell.almanacYear)
        addAlmanacMarks(cell, year, month, options);
    cell.lunarText = lunarCellTextOf(year, month, day, years);
    cell.lunarInk = isSpecialLunarText(cell.lunarText) ? Ink::Special : Ink::Plain;
    return cell;
}

MonthPage monthPage(std::int32_t year, std::int32_t month,
                    const DisplayOptions& options, LunarTextYears years)
{
    MonthPage page;
    page.year = year;
    page.month = month;
    page.options = options;
    const StemBranchNames names = stemBranchNames(makeDateTime(year, month, 13));
    page.yearPillar = names.year;
    page.monthPillar = names.month;
    for (std::size_t at = 0; at < page.cells.size(); ++at)
        page.cells.at(at).column = static_cast<std::int32_t>(at) % daysPerWeek;
    const std::int32_t blanks = blankCellsBeforeFirst(year, month);
    for (std::int32_t day = 1; day <= daysInMonth(year, month); ++day)
        page.cells.at(static_cast<std::size_t>(blanks + day - 1)) = monthCell(year, month, day, options, years);
    return page;
}
