#include "lunarcal/chinese_calendar.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "lunarcal/calendar_astronomy.h"
#include "lunarcal/moment_days.h"

namespace lunarcal {

namespace {

constexpr std::int32_t greatSnowTerm = 21;
constexpr std::int32_t minorColdTerm = 23;

std::unique_ptr<CalendarYear> computeYear(std::int32_t gregorianYear)
{
    const SolarTermsOfYear terms = solarTermsOf(gregorianYear);
    const MonthSpan months = monthSpanEndingIn(terms);
    return std::make_unique<CalendarYear>(CalendarYear{terms, months});
}

// The days of the covered Gregorian years; civilDateOf is asked only about these.
bool isCovered(CivilDay day)
{
    return day >= civilDayOf({ChineseCalendar::firstYear, 1, 1}) &&
           day <= civilDayOf({ChineseCalendar::lastYear, 12, 31});
}

bool holdsDay(const ChineseMonth& month, CivilDay day)
{
    return day >= month.firstDay && day < month.firstDay + month.length;
}

}  // namespace

ChineseCalendar::ChineseCalendar() : years_(static_cast<std::size_t>(lastYear - firstYear + 1)) {}

const CalendarYear* ChineseCalendar::year(std::int32_t gregorianYear)
{
    if (gregorianYear < firstYear || gregorianYear > lastYear) {
        return nullptr;
    }
    std::unique_ptr<CalendarYear>& slot = years_[static_cast<std::size_t>(gregorianYear - firstYear)];
    if (!slot) {
        slot = computeYear(gregorianYear);
    }
    return slot.get();
}

const CalendarYear* ChineseCalendar::yearOfDay(CivilDay day)
{
    return isCovered(day) ? year(civilDateOf(day).year) : nullptr;
}

std::optional<std::span<const ChineseMonth>> ChineseCalendar::spanHolding(CivilDay day)
{
    // A Gregorian year's span ends with the month before the one that holds
    // its winter solstice; the last days of December belong to the next span.
    if (!isCovered(day)) {
        return std::nullopt;
    }
    const std::int32_t gregorianYear = civilDateOf(day).year;
    for (const std::int32_t candidate : {gregorianYear, gregorianYear + 1}) {
        const CalendarYear* calendarYear = year(candidate);
        if (calendarYear == nullptr) {
            return std::nullopt;
        }
        const std::span<const ChineseMonth> months = calendarYear->months.months();
        if (!months.empty() && day < months.back().firstDay + months.back().length) {
            return months;
        }
    }
    return std::nullopt;
}

std::optional<ChineseDate> ChineseCalendar::dateOfDay(CivilDay day)
{
    const std::optional<std::span<const ChineseMonth>> months = spanHolding(day);
    if (!months) {
        return std::nullopt;
    }
    const auto found = std::find_if(months->begin(), months->end(),
                                    [&](const ChineseMonth& month) { return holdsDay(month, day); });
    if (found == months->end()) {
        return std::nullopt;
    }
    return ChineseDate{*found, day - found->firstDay + 1};
}

std::array<std::span<const ChineseMonth>, 2> ChineseCalendar::spansOfLunarYear(std::int32_t lunarYear)
{
    if (lunarYear < firstYear || lunarYear >= lastYear) {
        return {};
    }
    // Months 1..10 lie in the span that ends in Gregorian year lunarYear,
    // months 11 and 12 in the next one.
    return {year(lunarYear)->months.months(), year(lunarYear + 1)->months.months()};
}

std::vector<ChineseMonth> ChineseCalendar::monthsOfLunarYear(std::int32_t lunarYear)
{
    std::vector<ChineseMonth> result;
    for (const std::span<const ChineseMonth> span : spansOfLunarYear(lunarYear)) {
        std::copy_if(span.begin(), span.end(), std::back_inserter(result),
                     [&](const ChineseMonth& month) { return month.lunarYear == lunarYear; });
    }
    return result;
}

std::optional<ChineseMonth> ChineseCalendar::month(std::int32_t lunarYear, std::int32_t number, bool isLeap)
{
    if (lunarYear < firstYear || lunarYear >= lastYear) {
        return std::nullopt;
    }
    // The spans of spansOfLunarYear, the next one computed only when the month
    // is not in the first: a conversion of a date in months 1..10 costs the
    // astronomy of one year, not two.
    for (const std::int32_t gregorianYear : {lunarYear, lunarYear + 1}) {
        for (const ChineseMonth& month : year(gregorianYear)->months.months()) {
            if (month.lunarYear == lunarYear && month.number == number && month.isLeap == isLeap) {
                return month;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> ChineseCalendar::solarTermOnDay(CivilDay day)
{
    const CalendarYear* calendarYear = yearOfDay(day);
    if (calendarYear == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> term = calendarYear->terms.termOnDay(day);
    if (term || day <= civilDayOfMoment(calendarYear->terms.moment(winterSolsticeTerm))) {
        return term;
    }
    // After the winter solstice the next year's 小寒 may already have come.
    const CalendarYear* nextYear = year(calendarYear->terms.year() + 1);
    return nextYear != nullptr ? nextYear->terms.termOnDay(day) : std::nullopt;
}

std::optional<Pillars> ChineseCalendar::pillarsAt(LocalJulianDay moment)
{
    const CalendarYear* calendarYear = yearOfDay(civilDayOfMoment(moment));
    if (calendarYear == nullptr) {
        return std::nullopt;
    }
    const SolarTermsOfYear& terms = calendarYear->terms;
    return lunarcal::pillarsAt(moment, terms, nextMinorCold(terms, moment));
}

LocalJulianDay ChineseCalendar::nextMinorCold(const SolarTermsOfYear& terms, LocalJulianDay moment)
{
    // Only a moment after 大雪 can have reached it; the next year is computed
    // only then.
    const CalendarYear* nextYear =
        moment >= terms.moment(greatSnowTerm) ? year(terms.year() + 1) : nullptr;
    return nextYear != nullptr ? nextYear->terms.moment(minorColdTerm) : std::numeric_limits<double>::infinity();
}

ChineseCalendar& sharedCalendar()
{
    static ChineseCalendar calendar;
    return calendar;
}

}  // namespace lunarcal
