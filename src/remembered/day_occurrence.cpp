#include "remembered/day_occurrence.h"

#include "lunarcal/chinese_calendar.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::int32_t firstGregorianYear = 100;
constexpr std::int32_t lastGregorianYear = 9999;

std::optional<lunarcal::CivilDay> lunarOccurrence(const DayRule& rule, std::int32_t lunarYear)
{
    lunarcal::ChineseCalendar& calendar = lunarcal::sharedCalendar();
    std::optional<lunarcal::ChineseMonth> month = calendar.month(lunarYear, rule.month, rule.leapMonth);
    if (!month && rule.leapMonth)
        month = calendar.month(lunarYear, rule.month, false);
    if (!month)
        return std::nullopt;
    const lunarcal::CivilDay day = month->firstDay + std::min(rule.day, month->length) - 1;
    if (lunarcal::civilDateOf(day).year > lastGregorianYear)
        return std::nullopt;
    return day;
}

std::optional<lunarcal::CivilDay> gregorianOccurrence(const DayRule& rule, std::int32_t year)
{
    if (year < firstGregorianYear || year > lastGregorianYear)
        return std::nullopt;
    using namespace std::chrono;
    const auto lastDay = year_month_day_last{std::chrono::year{year}, month_day_last{month{static_cast<unsigned>(rule.month)}}};
    const std::int32_t day = std::min(rule.day, static_cast<std::int32_t>(unsigned{lastDay.day()}));
    return lunarcal::civilDayOf({year, rule.month, day});
}

// The rule's years whose day may fall on `first`..`last`: a lunar year
// begins in the Gregorian year of its number and ends in the next.
std::pair<std::int32_t, std::int32_t> yearsAround(const DayRule& rule, lunarcal::CivilDay first,
                                                  lunarcal::CivilDay last)
{
    const std::int32_t lastYear = lunarcal::civilDateOf(last).year;
    const std::int32_t firstYear = lunarcal::civilDateOf(first).year - (rule.calendar == DayCalendar::lunar ? 1 : 0);
    return {std::max(firstYear, rule.firstYear), lastYear};
}

} // namespace

std::optional<lunarcal::CivilDay> occurrenceIn(const DayRule& rule, std::int32_t year)
{
    if (year < rule.firstYear)
        return std::nullopt;
    return rule.calendar == DayCalendar::lunar ? lunarOccurrence(rule, year) : gregorianOccurrence(rule, year);
}

std::vector<Occurrence> occurrencesBetween(std::span<const RememberedDay> days, lunarcal::CivilDay first,
                                           lunarcal::CivilDay last)
{
    std::vector<Occurrence> found;
    for (std::size_t index = 0; index < days.size(); ++index) {
        const auto [fromYear, toYear] = yearsAround(days[index].rule, first, last);
        for (std::int32_t year = fromYear; year <= toYear; ++year) {
            const std::optional<lunarcal::CivilDay> day = occurrenceIn(days[index].rule, year);
            if (day && *day >= first && *day <= last)
                found.push_back({*day, year, index});
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.day < b.day; });
    return found;
}

std::optional<lunarcal::CivilDay> nextOccurrence(const DayRule& rule, lunarcal::CivilDay from)
{
    // A day recurs once in each of the rule's years, so one of the three
    // from the year before `from` on falls on or after it.
    const std::int32_t firstYear = std::max(lunarcal::civilDateOf(from).year - 1, rule.firstYear);
    for (std::int32_t year = firstYear; year < firstYear + 3; ++year) {
        const std::optional<lunarcal::CivilDay> day = occurrenceIn(rule, year);
        if (day && *day >= from)
            return day;
    }
    return std::nullopt;
}
