#include "engine/lunar_cell_text.h"

#include "engine/cell_text_choice.h"
#include "engine/date_time_parts.h"
#include "engine/gregorian_festival.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_festival.h"
#include "engine/lunar_month_name.h"
#include "engine/lunar_service.h"

namespace {

bool isAmong(LunarTextYears years, DateTime date)
{
    return years == LunarTextYears::EveryYear ||
        (date >= makeDateTime(1881, 1, 30) && date <= makeDateTime(2060, 12, 31));
}

// Only the next day's lunar date tells whether a day ends its lunar year; it
// is asked on the 29th and 30th of 腊月 (or of a leap 腊月) alone.
bool endsLunarYear(DateTime date, const LunarDate& lunar)
{
    if (lunar.month != 12 || lunar.day < 29) {
        return false;
    }
    const std::optional<LunarDate> next = solarToLunar(date + 1);
    return next && isNewYearsEve(*next);
}

LunarCellText cellTextOn(DateTime date, const LunarDate& lunar)
{
    LunarCellText cell;
    cell.cellDate = date;
    cell.cellLunar = lunar;
    cell.cellLunarMonthName = lunarMonthNameOf(lunar.month);
    cell.cellSolarTerm = solarTermNameOnDay(date);
    cell.cellLunarFestival = lunarFestivalName(lunar, endsLunarYear(date, lunar));
    cell.cellGregorianFestival = gregorianFestivalName(monthOf(date), dayOf(date), weekdayOf(date));
    // The month's length is asked of the calendar only where the cell shows it.
    const std::string monthStart = lunar.day == 1
        ? monthStartText(cell.cellLunarMonthName, lunarMonthLength(lunar.year, lunar.month, lunar.isLeap),
                         lunar.isLeap)
        : std::string{};
    cell.cellText = chooseCellText({
        lunarDayName(lunar.day),
        cell.cellGregorianFestival,
        monthStart,
        cell.cellSolarTerm,
        cell.cellLunarFestival,
    });
    return cell;
}

} // namespace

std::optional<LunarCellText> lunarCellText(std::int32_t year, std::int32_t month, std::int32_t day,
                                           LunarTextYears years)
{
    const DateTime date = makeDateTime(year, month, day);
    const std::optional<LunarDate> lunar = isAmong(years, date) ? solarToLunar(date) : std::nullopt;
    if (!lunar) {
        return std::nullopt;
    }
    return cellTextOn(date, *lunar);
}

std::string lunarCellTextOf(std::int32_t year, std::int32_t month, std::int32_t day, LunarTextYears years)
{
    const std::optional<LunarCellText> cell = lunarCellText(year, month, day, years);
    return cell ? cell->cellText : std::string{};
}
