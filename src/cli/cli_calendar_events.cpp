#include "cli_calendar_events.h"

#include "cli_format.h"
#include "data/official_days.h"
#include "engine/lunar_day_name.h"
#include "engine/lunar_festival.h"
#include "engine/lunar_month_name.h"
#include "lunarcal/chinese_calendar.h"
#include "lunarcal/moment_days.h"
#include "lunarcal/sexagenary.h"
#include "lunarcal/solar_term_names.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view uidDomain = "@varnadel";

// "-2025-03", as the keys write numbers.
std::string twoDigits(std::int32_t number)
{
    char text[16];
    std::snprintf(text, sizeof text, "-%02d", number);
    return text;
}

std::string uidOf(std::string_view kind, std::int32_t year, std::string_view rest)
{
    std::string uid{kind};
    uid += '-';
    uid += std::to_string(year);
    uid += rest;
    uid += uidDomain;
    return uid;
}

// 正月, 闰六月, 腊月.
std::string monthName(const lunarcal::ChineseMonth& month)
{
    return std::string{month.isLeap ? "闰" : ""} + std::string{lunarMonthNameOf(month.number)} + "月";
}

// 农历乙巳年闰六月初一.
std::string lunarDateText(const lunarcal::ChineseMonth& month, std::int32_t day)
{
    return "农历" + lunarcal::sexagenaryName(lunarcal::yearCyclePosition(month.lunarYear)) + "年" +
        monthName(month) + lunarDayName(day);
}

// The Sun's apparent longitude that defines term n.
std::int32_t longitudeOfTerm(std::int32_t n)
{
    return (315 + 15 * (n - 1)) % 360;
}

void addSolarTerms(std::vector<CalendarEvent>& events, std::int32_t year)
{
    const lunarcal::SolarTermsOfYear* terms = lunarcal::sharedCalendar().terms(year);
    if (terms == nullptr) {
        return;
    }
    for (std::int32_t n = 1; n <= lunarcal::solarTermCount; ++n) {
        const lunarcal::LocalJulianDay moment = terms->moment(n);
        const std::string name = lunarcal::solarTermNameOf(n);
        events.push_back({EventKind::solarTerm, lunarcal::civilDayOfMoment(moment),
                          uidOf("term", year, twoDigits(n)), name,
                          name + "：太阳视黄经" + std::to_string(longitudeOfTerm(n)) + "°，" +
                              momentText(moment) + "（北京时间，UTC+8）"});
    }
}

// A festival is kept once a year, on its regular month: a leap month repeats
// the month's number but not its feast days.
void addFestivals(std::vector<CalendarEvent>& events, std::int32_t lunarYear)
{
    lunarcal::ChineseCalendar& calendar = lunarcal::sharedCalendar();
    for (const LunarFestival& festival : lunarFestivals()) {
        const std::optional<lunarcal::ChineseMonth> month = calendar.month(lunarYear, festival.month, false);
        if (month && festival.day <= month->length) {
            events.push_back(
                {EventKind::festival, month->firstDay + festival.day - 1,
                 uidOf("festival", lunarYear, twoDigits(festival.month) + twoDigits(festival.day)),
                 std::string{festival.name}, lunarDateText(*month, festival.day)});
        }
    }
}

// New Year's Eve is the last day of the year's last month, the eve of the
// next year's first day.
void addNewYearsEve(std::vector<CalendarEvent>& events, std::int32_t lunarYear)
{
    const std::vector<lunarcal::ChineseMonth> months =
        lunarcal::sharedCalendar().monthsOfLunarYear(lunarYear);
    if (months.empty()) {
        return;
    }
    const lunarcal::ChineseMonth& last = months.back();
    events.push_back({EventKind::festival, last.firstDay + last.length - 1, uidOf("eve", lunarYear, ""),
                      "除夕", lunarDateText(last, last.length)});
}

void addMonthStarts(std::vector<CalendarEvent>& events, std::int32_t lunarYear)
{
    for (const lunarcal::ChineseMonth& month : lunarcal::sharedCalendar().monthsOfLunarYear(lunarYear)) {
        const std::string size = month.length == 30 ? "大" : "小";
        events.push_back({EventKind::monthStart, month.firstDay,
                          uidOf("month", lunarYear, twoDigits(month.number) + (month.isLeap ? "-leap" : "")),
                          monthName(month) + size,
                          lunarDateText(month, 1) + "，" + std::to_string(month.length) + "天"});
    }
}

// 休：春节 or 班：国庆节, as `today` names the day.
CalendarEvent officialDayEvent(lunarcal::CivilDay day, const OfficialDay& official)
{
    const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
    const std::string holiday{official.holiday};
    const std::string monthDay = twoDigits(date.month) + twoDigits(date.day);
    if (official.kind == OfficialDayKind::rest) {
        return {EventKind::restDay, day, uidOf("rest", date.year, monthDay), "休：" + holiday,
                holiday + "放假（国务院办公厅公布的节假日安排）"};
    }
    return {EventKind::makeUpWorkday, day, uidOf("work", date.year, monthDay), "班：" + holiday,
            holiday + "调休，上班（国务院办公厅公布的节假日安排）"};
}

void addOfficialDays(std::vector<CalendarEvent>& events, std::int32_t year)
{
    for (const DatedOfficialDay& official : officialDaysOfYear(year)) {
        events.push_back(officialDayEvent(lunarcal::civilDayOf(official.date), official.day));
    }
}

bool liesInYear(const CalendarEvent& event, std::int32_t year)
{
    return lunarcal::civilDateOf(event.day).year == year;
}

// A Gregorian year holds the end of the lunar year before it and the start of
// its own.
void addLunarEvents(std::vector<CalendarEvent>& events, std::int32_t year, bool withMonthStarts)
{
    std::vector<CalendarEvent> lunarEvents;
    for (const std::int32_t lunarYear : {year - 1, year}) {
        addFestivals(lunarEvents, lunarYear);
        addNewYearsEve(lunarEvents, lunarYear);
        if (withMonthStarts) {
            addMonthStarts(lunarEvents, lunarYear);
        }
    }
    std::copy_if(lunarEvents.begin(), lunarEvents.end(), std::back_inserter(events),
                 [year](const CalendarEvent& event) { return liesInYear(event, year); });
}

} // namespace

std::vector<CalendarEvent> eventsOfYear(std::int32_t year, EventChoice choice)
{
    std::vector<CalendarEvent> events;
    addSolarTerms(events, year);
    addLunarEvents(events, year, choice.monthStarts);
    if (choice.officialDays) {
        addOfficialDays(events, year);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const CalendarEvent& a, const CalendarEvent& b) { return a.day < b.day; });
    return events;
}
