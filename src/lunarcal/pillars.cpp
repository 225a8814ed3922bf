/*
 * Computes the four stem-branch pillars of a local moment. The civil day and the hour within it
 * come from the moment itself, while the solar month and the pillar year come from the year's term
 * moments and the following January's 小寒. Each part is then turned into a cycle position, and the
 * hour's stem is taken from the next day when the hour is 23.
 */
#include "lunarcal/pillars.h"

#include <algorithm>
#include <cstdint>

#include "lunarcal/moment_days.h"

namespace lunarcal {

namespace {

constexpr std::int32_t firstMonthOpeningTerm = 1;   // 立春
constexpr std::int32_t lastMonthOpeningTerm = 21;   // 大雪
constexpr std::int32_t januaryOpeningTerm = 23;     // 小寒
constexpr std::int32_t monthOfGreatSnow = 10;       // the 子 month, from 大雪
constexpr std::int32_t monthOfMinorCold = 11;       // the 丑 month, from 小寒

struct SolarMonth {
    std::int32_t pillarYear;
    std::int32_t month;  // 0 = the 寅 month
};

// The checks run from the latest boundary back. Past nextMinorCold the moment is in month 11 of
// this year. Before this January's 小寒 it is still month 10 of the previous pillar year, and before
// 立春 it is month 11 of that year.
SolarMonth solarMonthAt(LocalJulianDay moment, const SolarTermsOfYear& terms, LocalJulianDay nextMinorCold)
{
    const std::int32_t year = terms.year();
    if (moment >= nextMinorCold) {
        return {year, monthOfMinorCold};
    }
    if (moment < terms.moment(januaryOpeningTerm)) {
        return {year - 1, monthOfGreatSnow};
    }
    if (moment < terms.moment(firstMonthOpeningTerm)) {
        return {year - 1, monthOfMinorCold};
    }
    std::int32_t month = 0;
    // Term moments rise through the year, so the last odd term passed wins: term 5 (清明) gives
    // month 2.
    for (std::int32_t n = firstMonthOpeningTerm; n <= lastMonthOpeningTerm; n += 2) {
        if (moment >= terms.moment(n)) {
            month = (n - 1) / 2;
        }
    }
    return {year, month};
}

std::int32_t hourOfDay(LocalJulianDay moment, CivilDay day)
{
    constexpr double secondsPerDay = 86400.0;
    constexpr double halfMillisecond = 0.0005;
    // Half a millisecond is added before truncating: 22:59:59.9999 gives 82800.0004 s, which is
    // hour 23. The clamp keeps the result in 0..23.
    const double seconds = (moment - startOfCivilDay(day)) * secondsPerDay + halfMillisecond;
    return std::clamp(static_cast<std::int32_t>(seconds / 3600.0), 0, 23);
}

}  // namespace

Pillars pillarsAt(LocalJulianDay moment, const SolarTermsOfYear& terms, LocalJulianDay nextMinorCold)
{
    const CivilDay day = civilDayOfMoment(moment);
    const std::int32_t hour = hourOfDay(moment, day);
    const SolarMonth solarMonth = solarMonthAt(moment, terms, nextMinorCold);
    const CivilDay dayOfHourStem = hour == 23 ? day + 1 : day;

    return {yearCyclePosition(solarMonth.pillarYear), monthCyclePosition(solarMonth.pillarYear, solarMonth.month),
            dayCyclePosition(day), hourCyclePosition(dayCyclePosition(dayOfHourStem), hour)};
}

}  // namespace lunarcal
