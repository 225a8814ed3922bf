#include "engine/lunar_service.h"

#include <algorithm>
#include <optional>

#include "engine/date_time_parts.h"
#include "engine/lunar_moment.h"
#include "lunarcal/chinese_calendar.h"
#include "lunarcal/moment_days.h"
#include "lunarcal/sexagenary.h"
#include "lunarcal/solar_term_names.h"

namespace {

using lunarcal::ChineseCalendar;
using lunarcal::ChineseMonth;
using lunarcal::sharedCalendar;

// The month a lunar date that may not exist is resolved to: the lunar year is
// limited to the covered years, the month number to 1..12, and a leap flag
// without a leap month falls back to the regular month, which always exists.
ChineseMonth resolvedMonth(std::int32_t lunarYear, std::int32_t month, bool isLeap)
{
    const std::int32_t year = std::clamp(lunarYear, ChineseCalendar::firstYear, ChineseCalendar::lastYear - 1);
    const std::int32_t number = std::clamp(month, 1, 12);
    if (isLeap) {
        if (const std::optional<ChineseMonth> leap = sharedCalendar().month(year, number, true)) {
            return *leap;
        }
    }
    return sharedCalendar().month(year, number, false).value_or(ChineseMonth{});
}

// Empty for a NaN or out-of-range moment.
std::optional<lunarcal::Pillars> pillarsOf(DateTime moment)
{
    const std::optional<lunarcal::LocalJulianDay> local = localJulianDayOf(moment);
    return local ? sharedCalendar().pillarsAt(*local) : std::nullopt;
}

}  // namespace

DateTime lunarToSolar(std::int32_t lunarYear, std::int32_t month, std::int32_t day, bool isLeap)
{
    const ChineseMonth resolved = resolvedMonth(lunarYear, month, isLeap);
    const std::int32_t dayInMonth = std::clamp(day, 1, std::max(resolved.length, 1));
    return clampToDateRange(dateTimeOfDay(resolved.firstDay + dayInMonth - 1));
}

std::optional<LunarDate> solarToLunar(DateTime moment)
{
    const std::optional<lunarcal::LocalJulianDay> local = localJulianDayOf(moment);
    if (!local) {
        return std::nullopt;
    }
    const auto date = sharedCalendar().dateOfDay(lunarcal::civilDayOfMoment(*local));
    if (!date) {
        return std::nullopt;
    }
    return LunarDate{date->month.lunarYear, date->month.number, date->day, date->month.isLeap};
}

std::int32_t lunarMonthLength(std::int32_t lunarYear, std::int32_t month, bool isLeap)
{
    return resolvedMonth(lunarYear, month, isLeap).length;
}

std::string solarTermName(std::int32_t lunarYear, std::int32_t month, std::int32_t day, bool isLeap)
{
    const std::optional<ChineseMonth> found = sharedCalendar().month(lunarYear, month, isLeap);
    if (!found || day < 1 || day > found->length) {
        return {};
    }
    const std::optional<std::int32_t> term = sharedCalendar().solarTermOnDay(found->firstDay + day - 1);
    return term ? lunarcal::solarTermNameOf(*term) : std::string{};
}

std::string solarTermNameOnDay(DateTime moment)
{
    const std::optional<lunarcal::LocalJulianDay> local = localJulianDayOf(moment);
    if (!local) {
        return {};
    }
    const std::optional<std::int32_t> term = sharedCalendar().solarTermOnDay(lunarcal::civilDayOfMoment(*local));
    return term ? lunarcal::solarTermNameOf(*term) : std::string{};
}

StemBranchNames stemBranchNames(DateTime moment)
{
    const std::optional<lunarcal::Pillars> pillars = pillarsOf(moment);
    if (!pillars) {
        return {};
    }
    return {lunarcal::sexagenaryName(pillars->year), lunarcal::sexagenaryName(pillars->month),
            lunarcal::sexagenaryName(pillars->day), lunarcal::sexagenaryName(pillars->hour)};
}

DateTime solarTermMoment(std::int32_t year, std::int32_t n)
{
    const std::int32_t limitedYear = std::clamp(year, firstDateTimeYear, lastDateTimeYear);
    return dateTimeOf(sharedCalendar().terms(limitedYear)->moment(n));
}

std::string zodiacAnimal(DateTime moment)
{
    const std::optional<lunarcal::Pillars> pillars = pillarsOf(moment);
    return pillars ? lunarcal::zodiacAnimalOf(pillars->year) : std::string{};
}
