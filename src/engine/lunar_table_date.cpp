#include "engine/lunar_table_date.h"

#include "engine/date_time_parts.h"
#include "engine/lunar_month_walk.h"
#include "engine/lunar_year_row.h"

namespace {

double comparable(DateTime moment) { return toLinearDays(clampToDateRange(moment)); }

// The date by rows that `rowOfYear` decodes, given the lunar year.
template <typename RowOfYear>
std::optional<LunarTableDate> dateByRows(const LunarTableRange& range, const RowOfYear& rowOfYear, DateTime day)
{
    const double linearDay = comparable(day);
    if (linearDay < comparable(range.firstDay) || linearDay > comparable(range.lastDay)) {
        return std::nullopt;
    }
    std::int32_t lunarYear = yearOf(day);
    LunarYearRow row = rowOfYear(lunarYear);
    if (linearDay < comparable(row.newYear)) {
        --lunarYear;
        row = rowOfYear(lunarYear);
    }
    const LunarMonthDay found = findLunarMonthDay(row, wholeDaysBetween(row.newYear, day) + 1);
    return LunarTableDate{{lunarYear, found.month, found.day, found.isLeap}, found.monthLength};
}

} // namespace

LunarTableRange lunarTableRange(const LunarYearRows& table)
{
    return lunarTableRange(table.at(1), LunarYearRows::length);
}

LunarTableRange lunarTableRange(std::string_view firstRow, std::int32_t rowCount)
{
    // The first year is taken from the new-year date rather than from the
    // row's year digits, so that every day of the range finds a row even in
    // a table whose digits disagree.
    const DateTime firstDay = decodeLunarYearRow(firstRow).newYear;
    const std::int32_t firstYear = yearOf(firstDay);
    const std::int32_t lastYear = firstYear + rowCount - 1;
    return {firstYear, lastYear, firstDay, makeDateTime(lastYear, 12, 31)};
}

std::optional<LunarTableDate> lunarTableDateOf(const LunarYearRows& table, DateTime day)
{
    const LunarTableRange range = lunarTableRange(table);
    return dateByRows(
        range,
        [&](std::int32_t lunarYear) { return decodeLunarYearRow(table.at(lunarYear - range.firstYear + 1)); },
        day);
}

std::optional<LunarTableDate> lunarTableDateOf(std::span<const std::string_view> rows, DateTime day)
{
    if (rows.empty()) {
        return std::nullopt;
    }
    const LunarTableRange range = lunarTableRange(rows.front(), static_cast<std::int32_t>(rows.size()));
    return dateByRows(
        range,
        [&](std::int32_t lunarYear) {
            return decodeLunarYearRow(rows[static_cast<std::size_t>(lunarYear - range.firstYear)]);
        },
        day);
}
