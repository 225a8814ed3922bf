/*
 * Overlays court-issued months on computed ones. issuedYear binary-searches a table that must be
 * sorted by lunarYear. monthsOf expands one record (first day, leap month number, a bit per long
 * month) into consecutive months. withIssuedMonths rebuilds a span from the tail of one lunar year
 * and the head of the next, taking each part from the issued months where they exist and from the
 * computed span otherwise.
 */
#include "lunarcal/issued_months.h"

#include <algorithm>
#include <iterator>

#include "lunarcal/tables/issued_months.h"

namespace lunarcal {

namespace {

constexpr std::int32_t longMonthLength = 30;
constexpr std::int32_t shortMonthLength = 29;
constexpr std::int32_t firstMonthOfSpanTail = 11;

const tables::IssuedLunarYear* issuedYear(std::int32_t lunarYear)
{
    const auto& years = tables::issuedLunarYears;
    const auto found = std::lower_bound(std::begin(years), std::end(years), lunarYear,
                                        [](const tables::IssuedLunarYear& year, std::int32_t wanted) {
                                            return year.lunarYear < wanted;
                                        });
    // Null when the year has no entry, which issuedMonthsOf turns into nullopt.
    return found != std::end(years) && found->lunarYear == lunarYear ? found : nullptr;
}

std::vector<ChineseMonth> monthsOf(const tables::IssuedLunarYear& year)
{
    const std::size_t count = year.leapMonth == 0 ? 12 : 13;
    std::vector<ChineseMonth> months;
    CivilDay firstDay = year.firstDay;
    std::int32_t number = 1;
    for (std::size_t place = 0; place < count; ++place) {
        // With leapMonth 4, places 0..3 are months 1..4. Place 4 reaches number 5, so it becomes
        // leap month 4, and place 5 is month 5 again; the back() test keeps it from being marked
        // leap a second time. back() is never reached on an empty list, because number starts at 1
        // and leapMonth is non-zero here.
        const bool isLeap = year.leapMonth != 0 && number == year.leapMonth + 1 && !months.back().isLeap;
        if (isLeap) {
            --number;
        }
        // Bit `place` of longMonths marks a 30-day month; each month then starts where the
        // previous one ended.
        const std::int32_t length = (year.longMonths >> place & 1U) != 0 ? longMonthLength : shortMonthLength;
        months.push_back({firstDay, year.lunarYear, number, isLeap, length});
        firstDay += length;
        ++number;
    }
    return months;
}

bool belongsToSpanEndingIn(const ChineseMonth& month, std::int32_t gregorianYear)
{
    // Months 1..10 of gregorianYear's lunar year, or months 11 and 12 (leap ones included) of the
    // lunar year before.
    return month.lunarYear == gregorianYear ? month.number < firstMonthOfSpanTail
                                            : month.lunarYear == gregorianYear - 1 &&
                                                  month.number >= firstMonthOfSpanTail;
}

}  // namespace

std::optional<std::vector<ChineseMonth>> issuedMonthsOf(std::int32_t lunarYear)
{
    const tables::IssuedLunarYear* year = issuedYear(lunarYear);
    if (year == nullptr) {
        return std::nullopt;
    }
    return monthsOf(*year);
}

MonthSpan withIssuedMonths(const MonthSpan& computed, std::int32_t gregorianYear)
{
    // The span's two lunar years; most spans touch no issued year and are
    // returned after two comparisons.
    const std::int32_t tailYear = gregorianYear - 1;
    if (gregorianYear < firstIssuedLunarYear || tailYear > lastIssuedLunarYear) {
        return computed;
    }
    const std::optional<std::vector<ChineseMonth>> issuedTail = issuedMonthsOf(tailYear);
    const std::optional<std::vector<ChineseMonth>> issuedHead = issuedMonthsOf(gregorianYear);
    if (!issuedTail && !issuedHead) {
        return computed;
    }
    MonthSpan span;
    const auto appendPart = [&](const std::optional<std::vector<ChineseMonth>>& issued, std::int32_t lunarYear) {
        const std::span<const ChineseMonth> source = issued ? std::span<const ChineseMonth>{*issued}
                                                            : computed.months();
        for (const ChineseMonth& month : source) {
            if (month.lunarYear == lunarYear && belongsToSpanEndingIn(month, gregorianYear)) {
                span.append(month);
            }
        }
    };
    // Appending the tail before the head keeps the months in day order.
    appendPart(issuedTail, tailYear);
    appendPart(issuedHead, gregorianYear);
    return span;
}

}  // namespace lunarcal
