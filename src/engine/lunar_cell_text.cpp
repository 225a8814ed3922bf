#include "engine/lunar_cell_text.h"

#include "core/app_state.h"
#include "engine/date_range.h"
#include "engine/date_time_days.h"
#include "engine/date_time_parts.h"
#include "engine/gregorian_festival.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_festival.h"
#include "engine/lunar_month_name.h"
#include "engine/lunar_month_walk.h"
#include "engine/lunar_service.h"
#include "engine/lunar_year_row.h"

namespace {

constexpr DateTime firstTableDay = -6908; // 1881-01-30, new year of the first row
constexpr DateTime lastTableDay = 58806;  // 2060-12-31
constexpr std::int32_t yearBeforeFirstRow = 1880;

double comparable(DateTime moment) { return toLinearDays(clampToDateRange(moment)); }

bool insideLunarTable(DateTime moment)
{
    const double day = comparable(moment);
    return day >= comparable(firstTableDay) && day <= comparable(lastTableDay);
}

const std::string& rowOfYear(const AppState& state, std::int32_t lunarYear)
{
    return state.LunarYearTable.at(lunarYear - yearBeforeFirstRow);
}

std::string monthStartText(const AppState& state, const LunarMonthDay& found)
{
    if (found.day != 1) {
        return {};
    }
    return state.cellLunarMonthName + (found.monthLength == 29 ? "月小" : "月大");
}

void replaceWhenSet(std::string& text, std::string_view stronger)
{
    if (!stronger.empty()) {
        text = stronger;
    }
}

} // namespace

std::string lunarCellText(AppState& state, std::int32_t day)
{
    state.cellDate = makeDateTime(state.viewYear, state.viewMonth, day);
    if (!insideLunarTable(state.cellDate)) {
        return {};
    }
    state.cellLunar.isLeap = false;

    // Inside the table's range this is viewYear, and it keeps the row number
    // inside the table even for a view year that makeDateTime had to limit.
    std::int32_t lunarYear = yearOf(state.cellDate);
    DateTime newYear = rowNewYearDate(rowOfYear(state, lunarYear));
    if (comparable(state.cellDate) < comparable(newYear)) {
        --lunarYear;
        newYear = rowNewYearDate(rowOfYear(state, lunarYear));
    }
    const std::int32_t dayOfYear = wholeDaysBetween(newYear, state.cellDate) + 1;
    const LunarMonthDay found = findLunarMonthDay(rowOfYear(state, lunarYear), dayOfYear);
    state.cellLunar = {lunarYear, found.month, found.day, found.isLeap};

    // A month number without a name keeps the name of the previous cell.
    replaceWhenSet(state.cellLunarMonthName, lunarMonthNameOf(found.month));
    const std::string monthStart = monthStartText(state, found);
    state.cellText = lunarDayName(found.day);
    state.cellSolarTerm = solarTermName(lunarYear, found.month, found.day, found.isLeap);
    state.cellLunarFestival = lunarFestivalName(found.month, found.day);
    state.viewDay = day;
    state.cellGregorianFestival = gregorianFestivalName(state.viewMonth, day, weekdayOf(state.cellDate));

    replaceWhenSet(state.cellText, state.cellGregorianFestival);
    replaceWhenSet(state.cellText, monthStart);
    replaceWhenSet(state.cellText, state.cellSolarTerm);
    replaceWhenSet(state.cellText, state.cellLunarFestival);
    return state.cellText;
}
