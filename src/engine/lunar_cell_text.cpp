#include "engine/lunar_cell_text.h"

#include "engine/cell_text_choice.h"
#include "engine/date_time_parts.h"
#include "engine/gregorian_festival.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_festival.h"
#include "engine/lunar_month_name.h"
#include "engine/lunar_service.h"
#include "engine/lunar_table_date.h"

std::optional<LunarCellText> lunarCellText(const LunarYearRows& table, std::int32_t year, std::int32_t month,
                                           std::int32_t day)
{
    const DateTime date = makeDateTime(year, month, day);
    const std::optional<LunarTableDate> found = lunarTableDateOf(table, date);
    if (!found) {
        return std::nullopt;
    }
    bool newYearsEve = false;
    if (mayEndLunarYear(found->date)) {
        const std::optional<LunarTableDate> next = lunarTableDateOf(table, date + 1);
        newYearsEve = next && isNewYearsEve(next->date);
    }
    return lunarCellTextOn(date, found->date, found->monthLength, newYearsEve);
}

bool mayEndLunarYear(const LunarDate& lunar)
{
    return lunar.month == 12 && lunar.day >= 29;
}

LunarCellText lunarCellTextOn(DateTime date, const LunarDate& lunar, std::int32_t monthLength, bool newYearsEve)
{
    LunarCellText cell;
    cell.cellDate = date;
    cell.cellLunar = lunar;
    cell.cellLunarMonthName = lunarMonthNameOf(lunar.month);
    // The term of the cell's own day: where a lunar date names another day
    // than the table's, asking by the lunar date would put the term there.
    cell.cellSolarTerm = solarTermNameOnDay(date);
    cell.cellLunarFestival = lunarFestivalName(lunar, newYearsEve);
    cell.cellGregorianFestival = gregorianFestivalName(monthOf(date), dayOf(date), weekdayOf(date));
    cell.cellText = chooseCellText({
        lunarDayName(lunar.day),
        cell.cellGregorianFestival,
        lunar.day == 1 ? monthStartText(cell.cellLunarMonthName, monthLength, lunar.isLeap) : std::string{},
        cell.cellSolarTerm,
        cell.cellLunarFestival,
    });
    return cell;
}

std::string lunarCellTextOf(const LunarYearRows& table, std::int32_t year, std::int32_t month, std::int32_t day)
{
    const std::optional<LunarCellText> cell = lunarCellText(table, year, month, day);
    return cell ? cell->cellText : std::string{};
}
