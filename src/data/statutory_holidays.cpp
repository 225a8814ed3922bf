#include "data/statutory_holidays.h"

#include "engine/date_time_parts.h"
#include "engine/day_count.h"
#include "engine/lunar_service.h"
#include "lunarcal/chinese_calendar.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace {

constexpr std::int32_t firstYearOfTheLaw = 1950;
constexpr std::int32_t qingmingTerm = 5;

struct LawVersion {
    std::int32_t since = 0;
    bool springFestivalFromEve = false;
    bool withQingmingAndLunarHolidays = false;
};

constexpr std::array<LawVersion, 4> lawVersions{{
    {firstYearOfTheLaw, false, false},
    {2008, true, true},
    {2014, false, true},
    {2025, true, true},
}};

LawVersion lawOf(std::int32_t year)
{
    LawVersion inForce = lawVersions.front();
    for (const LawVersion& version : lawVersions) {
        if (version.since <= year) {
            inForce = version;
        }
    }
    return inForce;
}

// Day `day` of regular month `month` of the lunar year that begins in `year`.
std::optional<lunarcal::CivilDay> lunarDay(std::int32_t year, std::int32_t month, std::int32_t day)
{
    const std::optional<lunarcal::ChineseMonth> found = lunarcal::sharedCalendar().month(year, month, false);
    if (!found) {
        return std::nullopt;
    }
    return found->firstDay + day - 1;
}

lunarcal::CivilDay qingmingDay(std::int32_t year)
{
    return dateTimeEpochDay + dayNumberOf(solarTermMoment(year, qingmingTerm));
}

struct HolidayDay {
    std::string_view name;
    lunarcal::CivilDay day = 0;
    bool lunar = false;
};

void addLunar(std::vector<HolidayDay>& days, std::string_view name, std::optional<lunarcal::CivilDay> day)
{
    if (day) {
        days.push_back({name, *day, true});
    }
}

std::vector<HolidayDay> holidayDaysOf(std::int32_t year, const LawVersion& law)
{
    std::vector<HolidayDay> days{
        {"元旦", lunarcal::civilDayOf({year, 1, 1})},
        {"劳动节", lunarcal::civilDayOf({year, 5, 1})},
        {"国庆节", lunarcal::civilDayOf({year, 10, 1})},
    };
    std::optional<lunarcal::CivilDay> springFestival = lunarDay(year, 1, 1);
    if (springFestival && law.springFestivalFromEve) {
        --*springFestival;
    }
    addLunar(days, "春节", springFestival);
    if (law.withQingmingAndLunarHolidays) {
        days.push_back({"清明节", qingmingDay(year), false});
        addLunar(days, "端午节", lunarDay(year, 5, 5));
        addLunar(days, "中秋节", lunarDay(year, 8, 15));
    }
    return days;
}

} // namespace

std::vector<StatutoryHoliday> statutoryHolidaysOf(std::int32_t year)
{
    if (year < firstYearOfTheLaw || year > lastDateTimeYear) {
        return {};
    }
    std::vector<HolidayDay> days = holidayDaysOf(year, lawOf(year));
    std::sort(days.begin(), days.end(), [](const HolidayDay& one, const HolidayDay& other) {
        return std::tie(one.day, one.lunar) < std::tie(other.day, other.lunar);
    });
    std::vector<StatutoryHoliday> holidays;
    for (const HolidayDay& day : days) {
        holidays.push_back({day.name, lunarcal::civilDateOf(day.day)});
    }
    return holidays;
}
