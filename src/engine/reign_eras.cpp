#include "engine/reign_eras.h"

#include <algorithm>

#include "engine/era_text.h"
#include "engine/tables/reign_eras.h"
#include "lunarcal/chinese_calendar.h"

namespace {

// 太平天国's 天历: years of 366 days, its twelve months of 31 days when odd,
// 30 when even.
constexpr std::int32_t taipingYearLength = 366;
constexpr std::int32_t monthsPerYear = 12;

std::int32_t taipingMonthLength(std::int32_t month)
{
    return month % 2 == 1 ? 31 : 30;
}

struct DaySpan {
    lunarcal::CivilDay first;
    lunarcal::CivilDay last;
};

// The eras' first and last days as civil days, found once: a listing of days
// asks about every era for each day.
const std::vector<DaySpan>& eraSpans()
{
    static const std::vector<DaySpan> spans = [] {
        std::vector<DaySpan> found;
        for (const ReignEra& era : tables::reignEras) {
            found.push_back({lunarcal::civilDayOf(era.firstDay), lunarcal::civilDayOf(era.lastDay)});
        }
        return found;
    }();
    return spans;
}

bool isMain(const ReignEra& era)
{
    return era.kind != EraKind::concurrent;
}

std::int32_t floorDivision(std::int32_t dividend, std::int32_t divisor)
{
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

EraDate lunarEraDate(const ReignEra& era, lunarcal::CivilDay day)
{
    const std::optional<lunarcal::ChineseDate> lunar = lunarcal::sharedCalendar().dateOfDay(day);
    if (!lunar) {
        return {};
    }
    return {lunar->month.lunarYear - era.firstYear + 1, lunar->month.number, lunar->month.isLeap, lunar->day};
}

EraDate gregorianEraDate(const ReignEra& era, lunarcal::CivilDay day)
{
    const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
    return {date.year - era.firstYear + 1, date.month, false, date.day};
}

// The reckoning counts from the era's first day, the first day of a year.
lunarcal::CivilDay taipingYearStart(const ReignEra& era, std::int32_t year)
{
    return lunarcal::civilDayOf(era.firstDay) + (year - era.firstDate.year) * taipingYearLength;
}

EraDate taipingEraDate(const ReignEra& era, lunarcal::CivilDay day)
{
    const std::int32_t sinceFirst = day - lunarcal::civilDayOf(era.firstDay);
    const std::int32_t year = era.firstDate.year + floorDivision(sinceFirst, taipingYearLength);
    std::int32_t dayOfYear = day - taipingYearStart(era, year);
    std::int32_t month = 1;
    while (dayOfYear >= taipingMonthLength(month)) {
        dayOfYear -= taipingMonthLength(month);
        ++month;
    }
    return {year, month, false, dayOfYear + 1};
}

EraDate eraDateOf(const ReignEra& era, lunarcal::CivilDay day)
{
    switch (era.reckoning) {
    case EraReckoning::gregorian:
        return gregorianEraDate(era, day);
    case EraReckoning::taiping:
        return taipingEraDate(era, day);
    case EraReckoning::lunar:
        break;
    }
    return lunarEraDate(era, day);
}

std::string monthOfYearText(const ReignEra& era, const EraDate& date)
{
    return std::string{era.era} + eraYearText(date.year) + eraMonthText(era, date.month, date.isLeap);
}

ReckonedDay lunarDay(const ReignEra& era, const EraDate& date)
{
    const std::optional<lunarcal::ChineseMonth> month =
        lunarcal::sharedCalendar().month(era.firstYear + date.year - 1, date.month, date.isLeap);
    if (!month) {
        return {std::nullopt, std::string{era.era} + eraYearText(date.year) + " has no " +
                                  eraMonthText(era, date.month, date.isLeap)};
    }
    if (date.day > month->length) {
        return {std::nullopt, monthOfYearText(era, date) + " has " + std::to_string(month->length) + " days"};
    }
    return {month->firstDay + date.day - 1, {}};
}

ReckonedDay gregorianDay(const ReignEra& era, const EraDate& date)
{
    const lunarcal::CivilDate first{era.firstYear + date.year - 1, date.month, 1};
    const std::int32_t length = lunarcal::civilDayOf({first.year + first.month / 12, first.month % 12 + 1, 1}) -
                                lunarcal::civilDayOf(first);
    if (date.day > length) {
        return {std::nullopt, monthOfYearText(era, date) + " has " + std::to_string(length) + " days"};
    }
    return {lunarcal::civilDayOf(first) + date.day - 1, {}};
}

ReckonedDay taipingDay(const ReignEra& era, const EraDate& date)
{
    if (date.day > taipingMonthLength(date.month)) {
        return {std::nullopt,
                monthOfYearText(era, date) + " has " + std::to_string(taipingMonthLength(date.month)) + " days"};
    }
    lunarcal::CivilDay day = taipingYearStart(era, date.year) + date.day - 1;
    for (std::int32_t month = 1; month < date.month; ++month) {
        day += taipingMonthLength(month);
    }
    return {day, {}};
}

}  // namespace

std::span<const ReignEra> reignEras()
{
    return tables::reignEras;
}

std::vector<EraDay> eraDaysOf(lunarcal::CivilDay day)
{
    std::vector<EraDay> found;
    const std::vector<DaySpan>& spans = eraSpans();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (day >= spans[i].first && day <= spans[i].last) {
            found.push_back({&tables::reignEras[i], eraDateOf(tables::reignEras[i], day)});
        }
    }
    // The table is in order of first days, so the first main era found began first.
    const auto main = std::find_if(found.begin(), found.end(), [](const EraDay& eraDay) { return isMain(*eraDay.era); });
    if (main != found.end()) {
        std::rotate(found.begin(), main, main + 1);
    }
    return found;
}

ReckonedDay dayInReckoning(const ReignEra& era, const EraDate& date)
{
    if (date.month < 1 || date.month > monthsPerYear || date.day < 1 || date.year < 1) {
        return {std::nullopt, "there is no " + eraMonthText(era, date.month, date.isLeap) +
                                  eraDayNumberText(era, date.day)};
    }
    if (date.isLeap && era.reckoning != EraReckoning::lunar) {
        return {std::nullopt, std::string{era.era} + " counts solar months, which have no leap month"};
    }
    switch (era.reckoning) {
    case EraReckoning::gregorian:
        return gregorianDay(era, date);
    case EraReckoning::taiping:
        return taipingDay(era, date);
    case EraReckoning::lunar:
        break;
    }
    return lunarDay(era, date);
}
