#include "engine/service_cell_text.h"

#include "core/date_time.h"
#include "core/lunar_date.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_cell_text.h"
#include "engine/lunar_festival.h"
#include "engine/lunar_service.h"

std::string serviceCellText(std::int32_t year, std::int32_t month, std::int32_t day)
{
    const DateTime date = makeDateTime(year, month, day);
    LunarDate lunar;
    if (solarToLunar(date, lunar) != 1) {
        return {};
    }
    // The month's length is asked of the calendar only where the cell shows it.
    const std::int32_t monthLength =
        lunar.day == 1 ? lunarMonthLength(lunar.year, lunar.month, lunar.isLeap) : 0;
    LunarDate next;
    const bool newYearsEve = mayEndLunarYear(lunar) && solarToLunar(date + 1, next) == 1 && isNewYearsEve(next);
    return lunarCellTextOn(date, lunar, monthLength, newYearsEve).cellText;
}
