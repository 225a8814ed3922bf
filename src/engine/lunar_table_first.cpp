#include "engine/lunar_table_first.h"

#include "engine/date_time_parts.h"
#include "engine/lunar_moment.h"
#include "engine/lunar_service.h"
#include "engine/lunar_table_date.h"
#include "engine/lunar_year_row.h"
#include "lunarcal/chinese_calendar.h"

namespace {

// The month in the row of its year; empty when the row has no such month.
std::optional<lunarcal::ChineseMonth> monthOfRow(const LunarYearRow& row, std::int32_t lunarYear,
                                                 std::int32_t number, bool isLeap)
{
    lunarcal::CivilDay firstDay = dateTimeEpochDay + dayNumberOf(row.newYear);
    for (const LunarRowMonth& month : row.months) {
        if (month.number == number && month.isLeap == isLeap) {
            return lunarcal::ChineseMonth{firstDay, lunarYear, number, isLeap, month.length};
        }
        firstDay += month.length;
    }
    return std::nullopt;
}

} // namespace

std::optional<lunarcal::ChineseMonth> lunarMonthByTable(std::span<const std::string_view> rows,
                                                        std::int32_t lunarYear, std::int32_t number,
                                                        bool isLeap)
{
    if (!rows.empty()) {
        const LunarTableRange range = lunarTableRange(rows.front(), static_cast<std::int32_t>(rows.size()));
        if (lunarYear >= range.firstYear && lunarYear <= range.lastYear) {
            const auto entry = static_cast<std::size_t>(lunarYear - range.firstYear);
            return monthOfRow(decodeLunarYearRow(rows[entry]), lunarYear, number, isLeap);
        }
    }
    return lunarcal::sharedCalendar().month(lunarYear, number, isLeap);
}

std::optional<LunarDate> lunarDateByTable(std::span<const std::string_view> rows, DateTime moment)
{
    if (const std::optional<LunarTableDate> fromRows = lunarTableDateOf(rows, moment)) {
        return fromRows->date;
    }
    LunarDate lunar;
    return solarToLunar(moment, lunar) == 1 ? std::optional{lunar} : std::nullopt;
}
