#include "engine/service_cell_text.h"

#include "core/date_time.h"
#include "core/lunar_date.h"
#include "engine/cell_text_choice.h"
#include "engine/date_time_parts.h"
#include "engine/gregorian_festival.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_festival.h"
#include "engine/lunar_month_name.h"
#include "engine/lunar_service.h"

namespace {

std::string monthStartOf(const LunarDate& lunar)
{
    if (lunar.day != 1) {
        return {};
    }
    return monthStartText(lunarMonthNameOf(lunar.month),
                          lunarMonthLength(lunar.year, lunar.month, lunar.isLeap));
}

} // namespace

std::string serviceCellText(std::int32_t year, std::int32_t month, std::int32_t day)
{
    const DateTime date = makeDateTime(year, month, day);
    LunarDate lunar;
    if (solarToLunar(date, lunar) != 1) {
        return {};
    }
    return chooseCellText({
        lunarDayName(lunar.day),
        gregorianFestivalName(monthOf(date), dayOf(date), weekdayOf(date)),
        monthStartOf(lunar),
        solarTermNameOnDay(date),
        lunarFestivalName(lunar.month, lunar.day),
    });
}
