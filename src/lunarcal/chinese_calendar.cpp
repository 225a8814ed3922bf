#include "lunarcal/chinese_calendar.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "lunarcal/calendar_astronomy.h"
#include "lunarcal/issued_months.h"
#include "lunarcal/moment_days.h"

namespace lunarcal {

namespace {

constexpr std::int32_t greatSnowTerm = 21;
constexpr std::int32_t minorColdTerm = 23;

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

ChineseCalendar::ChineseCalendar(MonthSource source)
    : blocks_(static_cast<std::size_t>((lastYear - firstYear) / yearsPerBlock + 1)), source_(source)
{
}

ChineseCalendar::KnownYear* ChineseCalendar::knownYear(std::int32_t gregorianYear)
{
    if (gregorianYear < firstYear || gregorianYear > lastYear) {
        return nullptr;
    }
    const std::int32_t place = gregorianYear - firstYear;
    std::unique_ptr<YearBlock>& block = blocks_[static_cast<std::size_t>(place / yearsPerBlock)];
    if (!block) {
        block = std::make_unique<YearBlock>();
    }
    std::unique_ptr<KnownYear>& slot = (*block)[static_cast<std::size_t>(place % yearsPerBlock)];
    if (!slot) {
        slot = std::make_unique<KnownYear>(KnownYear{{solarTermsOf(gregorianYear), {}}, false});
    }
    return slot.get();
}

const CalendarYear* ChineseCalendar::year(std::int32_t gregorianYear)
{
    KnownYear* known = knownYear(gregorianYear);
    if (known == nullptr) {
        return nullptr;
    }
    if (!known->monthsFound) {
        const MonthSpan computed = monthSpanEndingIn(known->year.terms);
        known->year.months =
            source_ == MonthSource::issued ? withIssuedMonths(computed, gregorianYear) : computed;
        known->monthsFound = true;
    }
    return &known->year;
}

const SolarTermsOfYear* ChineseCalendar::terms(std::int32_t gregorianYear)
{
    const KnownYear* known = knownYear(gregorianYear);
    return known != nullptr ? &known->year.terms : nullptr;
}

const SolarTermsOfYear* ChineseCalendar::termsOfDay(CivilDay day)
{
    return isCovered(day) ? terms(civilDateOf(day).year) : nullptr;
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
    const SolarTermsOfYear* yearsTerms = termsOfDay(day);
    if (yearsTerms == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> term = yearsTerms->termOnDay(day);
    if (term || day <= civilDayOfMoment(yearsTerms->moment(winterSolsticeTerm))) {
        return term;
    }
    // After the winter solstice the next year's 小寒 may already have come.
    const SolarTermsOfYear* nextTerms = terms(yearsTerms->year() + 1);
    return nextTerms != nullptr ? nextTerms->termOnDay(day) : std::nullopt;
}

std::optional<Pillars> ChineseCalendar::pillarsAt(LocalJulianDay moment)
{
    const SolarTermsOfYear* yearsTerms = termsOfDay(civilDayOfMoment(moment));
    if (yearsTerms == nullptr) {
        return std::nullopt;
    }
    return lunarcal::pillarsAt(moment, *yearsTerms, nextMinorCold(*yearsTerms, moment));
}

LocalJulianDay ChineseCalendar::nextMinorCold(const SolarTermsOfYear& yearsTerms, LocalJulianDay moment)
{
    // Only a moment after 大雪 can have reached it; the next year's terms are
    // computed only then.
    const SolarTermsOfYear* nextTerms =
        moment >= yearsTerms.moment(greatSnowTerm) ? terms(yearsTerms.year() + 1) : nullptr;
    return nextTerms != nullptr ? nextTerms->moment(minorColdTerm) : std::numeric_limits<double>::infinity();
}

ChineseCalendar& sharedCalendar()
{
    static ChineseCalendar calendar;
    return calendar;
}

}  // namespace lunarcal
