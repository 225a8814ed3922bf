/*
 * Turns a DayRule into calendar days and places changed occurrences. occurrenceIn gives the rule's
 * day in one of its years: Gregorian days are cut back to the month's last day, lunar days to the
 * month's length, and a missing leap month falls back to the regular month. ruleYearOf reverses
 * that, and addOccurrences and nextOccurrence combine it with the day's changes: any year that has
 * a change gives no natural occurrence, and a moved occurrence appears on its own day. Days are
 * bounded to Gregorian years 100 through 9999.
 */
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
    // A leap-month rule, in a year without that leap month, falls on the regular month of the same
    // number.
    if (!month && rule.leapMonth)
        month = calendar.month(lunarYear, rule.month, false);
    if (!month)
        return std::nullopt;
    // The day is cut to the month's length, e.g. day 30 in a 29-day month gives firstDay + 29 - 1,
    // the month's last day.
    const lunarcal::CivilDay day = month->firstDay + std::min(rule.day, month->length) - 1;
    // A lunar occurrence past Gregorian 9999 is refused, like a Gregorian one.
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
    // For example, a 02-29 rule in 2023 gives 2023-02-28.
    const std::int32_t day = std::min(rule.day, static_cast<std::int32_t>(unsigned{lastDay.day()}));
    return lunarcal::civilDayOf({year, rule.month, day});
}

// The rule's years whose day may fall on `first`..`last`: a lunar year
// begins in the Gregorian year of its number and ends in the next.
std::pair<std::int32_t, std::int32_t> yearsAround(const DayRule& rule, lunarcal::CivilDay first,
                                                  lunarcal::CivilDay last)
{
    const std::int32_t lastYear = lunarcal::civilDateOf(last).year;
    // Lunar year N may end in Gregorian year N+1, so a lunar rule starts one year earlier: asking
    // about January 2025 includes lunar year 2024.
    const std::int32_t firstYear = lunarcal::civilDateOf(first).year - (rule.calendar == DayCalendar::lunar ? 1 : 0);
    return {std::max(firstYear, rule.firstYear), lastYear};
}

const OccurrenceChange* changeOf(const RememberedDay& day, std::int32_t year)
{
    const auto change = std::find_if(day.changes.begin(), day.changes.end(),
                                     [year](const OccurrenceChange& change) { return change.year == year; });
    return change == day.changes.end() ? nullptr : &*change;
}

void addOccurrences(std::vector<Occurrence>& found, const RememberedDay& day, std::size_t index,
                    lunarcal::CivilDay first, lunarcal::CivilDay last)
{
    const auto [fromYear, toYear] = yearsAround(day.rule, first, last);
    for (std::int32_t year = fromYear; year <= toYear; ++year) {
        const std::optional<lunarcal::CivilDay> natural = occurrenceIn(day.rule, year);
        // A year with any change gives no natural occurrence; its moved day, if it has one, is
        // added by the loop below.
        if (natural && *natural >= first && *natural <= last && changeOf(day, year) == nullptr)
            found.push_back({*natural, year, index});
    }
    // A moved occurrence may come from a year far from the days asked about.
    for (const OccurrenceChange& change : day.changes) {
        // Moved days are matched against the range regardless of year, and they keep the rule year
        // they came from.
        if (change.movedTo && *change.movedTo >= first && *change.movedTo <= last)
            found.push_back({*change.movedTo, change.year, index});
    }
}

} // namespace

std::optional<lunarcal::CivilDay> occurrenceIn(const DayRule& rule, std::int32_t year)
{
    if (year < rule.firstYear)
        return std::nullopt;
    return rule.calendar == DayCalendar::lunar ? lunarOccurrence(rule, year) : gregorianOccurrence(rule, year);
}

std::optional<std::int32_t> ruleYearOf(const DayRule& rule, lunarcal::CivilDay day)
{
    std::int32_t year = lunarcal::civilDateOf(day).year;
    if (rule.calendar == DayCalendar::lunar) {
        const std::optional<lunarcal::ChineseDate> date = lunarcal::sharedCalendar().dateOfDay(day);
        if (!date)
            return std::nullopt;
        year = date->month.lunarYear;
    }
    // The day belongs to the rule only if the rule lands on it in that day's year; a 03-15
    // Gregorian rule gives nothing for 2024-03-16.
    if (occurrenceIn(rule, year) != day)
        return std::nullopt;
    return year;
}

std::vector<Occurrence> occurrencesBetween(std::span<const RememberedDay> days, lunarcal::CivilDay first,
                                           lunarcal::CivilDay last)
{
    std::vector<Occurrence> found;
    for (std::size_t index = 0; index < days.size(); ++index)
        addOccurrences(found, days[index], index, first, last);
    // The stable sort keeps the days' index order among occurrences on the same day.
    std::stable_sort(found.begin(), found.end(),
                     [](const Occurrence& a, const Occurrence& b) { return a.day < b.day; });
    return found;
}

const std::string& occurrenceName(std::span<const RememberedDay> days, const Occurrence& occurrence)
{
    const RememberedDay& day = days[occurrence.dayIndex];
    const OccurrenceChange* const change = changeOf(day, occurrence.year);
    // A change with an empty name keeps the day's own name.
    return change != nullptr && !change->name.empty() ? change->name : day.name;
}

std::optional<lunarcal::CivilDay> nextOccurrence(const RememberedDay& day, lunarcal::CivilDay from)
{
    // A day recurs once in each of the rule's years, so the first unchanged
    // year from the year before `from` on whose day is not past is the next
    // by the rule; a moved occurrence may come sooner.
    std::optional<lunarcal::CivilDay> next;
    // The search starts a year before `from`, because a lunar year's day may fall in the next
    // Gregorian year; it stops at the first day found or after 9999.
    for (std::int32_t year = std::max(lunarcal::civilDateOf(from).year - 1, day.rule.firstYear);
         year <= lastGregorianYear && !next; ++year) {
        const std::optional<lunarcal::CivilDay> natural = occurrenceIn(day.rule, year);
        if (natural && *natural >= from && changeOf(day, year) == nullptr)
            next = natural;
    }
    for (const OccurrenceChange& change : day.changes) {
        // A moved occurrence replaces the natural one only when it comes sooner.
        if (change.movedTo && *change.movedTo >= from && (!next || *change.movedTo < *next))
            next = change.movedTo;
    }
    return next;
}
