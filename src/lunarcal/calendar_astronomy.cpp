#include "lunarcal/calendar_astronomy.h"

#include <array>
#include <cmath>

#include "lunarcal/almanac_exceptions.h"
#include "lunarcal/moment_days.h"
#include "lunarcal/month_numbering.h"

namespace lunarcal {

namespace {

// Every lunation lasts between 29.2 and 29.9 days: a 30-day window holds one
// or two new moons, and a new moon is followed by the next one no sooner than
// 25 days after it.
constexpr double searchWindow = 30.0;
constexpr double shortestGap = 25.0;

// A span from one month 11 to the next holds 12 or 13 months; the bound keeps
// a failed search (a NaN moment) from running on.
constexpr std::size_t mostStarts = 14;

}  // namespace

SolarTermsOfYear solarTermsOf(std::int32_t year)
{
    std::array<LocalJulianDay, solarTermCount> moments{};
    for (std::int32_t n = 1; n <= solarTermCount; ++n) {
        moments[static_cast<std::size_t>(n - 1)] = solarTermMoment(year, n);
    }
    return SolarTermsOfYear{year, moments};
}

CivilDay winterSolsticeDay(std::int32_t year)
{
    return civilDayOfMoment(solarTermMoment(year, winterSolsticeTerm));
}

LocalJulianDay newMoonBefore(LocalJulianDay moment)
{
    const LocalJulianDay first = newMoonOnOrAfter(moment - searchWindow);
    const LocalJulianDay second = newMoonOnOrAfter(first + shortestGap);
    return second < moment ? second : first;
}

LocalJulianDay monthElevenNewMoon(CivilDay solsticeDay)
{
    return newMoonBefore(startOfCivilDay(solsticeDay + 1));
}

std::vector<CivilDay> monthStartsBetween(CivilDay solsticeBefore, CivilDay solsticeAfter)
{
    std::vector<CivilDay> starts;
    LocalJulianDay newMoon = monthElevenNewMoon(solsticeBefore);
    while (starts.size() < mostStarts && std::isfinite(newMoon) && civilDayOfMoment(newMoon) <= solsticeAfter) {
        starts.push_back(almanacMonthStart(civilDayOfMoment(newMoon)));
        newMoon = newMoonOnOrAfter(newMoon + shortestGap);
    }
    return starts;
}

MonthSpan monthSpanEndingIn(const SolarTermsOfYear& terms)
{
    const CivilDay solsticeBefore = winterSolsticeDay(terms.year() - 1);
    const CivilDay solsticeAfter = civilDayOfMoment(terms.moment(winterSolsticeTerm));

    std::vector<CivilDay> principalTermDays{solsticeBefore};
    for (std::int32_t n = 2; n <= solarTermCount; n += 2) {
        principalTermDays.push_back(civilDayOfMoment(terms.moment(n)));
    }
    return numberMonths(monthStartsBetween(solsticeBefore, solsticeAfter), principalTermDays, terms.year() - 1);
}

}  // namespace lunarcal
