/*
 * Turns a span of month starts into numbered months. leapMonthPosition picks the leap month, and
 * numberMonths counts up from month 11, wrapping from 12 to 1 with a new lunar year, while the
 * leap month repeats the number before it.
 */
#include "lunarcal/month_numbering.h"

#include <algorithm>

namespace lunarcal {

namespace {

constexpr std::size_t leapSpanStarts = 14;
constexpr std::int32_t firstMonthOfSpan = 11;

std::int32_t followingMonthNumber(std::int32_t number)
{
    return number == 12 ? 1 : number + 1;
}

}  // namespace

bool holdsPrincipalTerm(CivilDay firstDay, CivilDay nextFirstDay, std::span<const CivilDay> principalTermDays)
{
    return std::any_of(principalTermDays.begin(), principalTermDays.end(),
                       [&](CivilDay term) { return term >= firstDay && term < nextFirstDay; });
}

std::optional<std::size_t> leapMonthPosition(std::span<const CivilDay> starts,
                                             std::span<const CivilDay> principalTermDays)
{
    // Only 14 starts, that is 13 months, leave room for a leap month.
    if (starts.size() != leapSpanStarts) {
        return std::nullopt;
    }
    // The month-11 start holds the solstice by construction, so the search
    // begins with the month after it.
    for (std::size_t position = 1; position + 1 < starts.size(); ++position) {
        if (!holdsPrincipalTerm(starts[position], starts[position + 1], principalTermDays)) {
            return position;
        }
    }
    return std::nullopt;
}

MonthSpan numberMonths(std::span<const CivilDay> starts, std::span<const CivilDay> principalTermDays,
                       std::int32_t yearOfFirstMonth)
{
    const std::span<const CivilDay> used = starts.first(std::min(starts.size(), leapSpanStarts));
    const std::optional<std::size_t> leapPosition = leapMonthPosition(used, principalTermDays);

    MonthSpan span;
    std::int32_t number = firstMonthOfSpan;
    std::int32_t lunarYear = yearOfFirstMonth;
    for (std::size_t position = 0; position + 1 < used.size(); ++position) {
        // An empty leapPosition matches no position.
        const bool isLeap = leapPosition == position;
        if (position > 0 && !isLeap) {
            number = followingMonthNumber(number);
            if (number == 1) {
                ++lunarYear;
            }
        }
        // With 13 starts and no leap, the 12 months are 11, 12, then 1..10 of the next lunar year,
        // each as long as the gap to the next start.
        span.append({used[position], lunarYear, number, isLeap, used[position + 1] - used[position]});
    }
    return span;
}

}  // namespace lunarcal
