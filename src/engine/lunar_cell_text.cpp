#include "engine/lunar_cell_text.h"

#include <optional>
#include <string_view>

#include "core/app_state.h"
#include "engine/cell_text_choice.h"
#include "engine/date_time_parts.h"
#include "engine/gregorian_festival.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_festival.h"
#include "engine/lunar_month_name.h"
#include "engine/lunar_service.h"
#include "engine/lunar_table_date.h"

namespace {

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
    const std::optional<LunarTableDate> found = lunarTableDateOf(state.LunarYearTable, state.cellDate);
    if (!found) {
        return {};
    }
    const LunarDate& lunar = found->date;
    state.cellLunar = lunar;

    // A month number without a name keeps the name of the previous cell.
    replaceWhenSet(state.cellLunarMonthName, lunarMonthNameOf(lunar.month));
    // The term of the cell's own day: where the table's lunar date differs
    // from the astronomical one, asking by the lunar date would put the term
    // on another day.
    state.cellSolarTerm = solarTermNameOnDay(state.cellDate);
    state.cellLunarFestival = lunarFestivalName(lunar.month, lunar.day);
    state.viewDay = day;
    state.cellGregorianFestival = gregorianFestivalName(state.viewMonth, day, weekdayOf(state.cellDate));

    state.cellText = chooseCellText({
        lunarDayName(lunar.day),
        state.cellGregorianFestival,
        lunar.day == 1 ? monthStartText(state.cellLunarMonthName, found->monthLength) : std::string{},
        state.cellSolarTerm,
        state.cellLunarFestival,
    });
    return state.cellText;
}
