#include "engine/lunar_month_walk.h"

LunarMonthDay findLunarMonthDay(const LunarYearRow& row, std::int32_t dayOfYear)
{
    if (row.months.empty()) {
        return {0, dayOfYear, false, 0};
    }
    std::int32_t daysBefore = 0;
    for (const LunarRowMonth& month : row.months) {
        if (dayOfYear - daysBefore <= month.length) {
            return {month.number, dayOfYear - daysBefore, month.isLeap, month.length};
        }
        daysBefore += month.length;
    }
    const LunarRowMonth& last = row.months.back();
    return {last.number, dayOfYear - (daysBefore - last.length), last.isLeap, last.length};
}
