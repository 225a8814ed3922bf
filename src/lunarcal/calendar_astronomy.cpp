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

struct Lunation {
    LocalJulianDay newMoon;
    LocalJulianDay nextNewMoon;
};

// The search for the last new moon before `moment` meets the next one in most
// cases; it is kept, so that a walk on through the months need not find it again.
Lunation lunationHolding(LocalJulianDay moment)
{
    const LocalJulianDay first = newMoonOnOrAfter(moment - searchWindow);
    const LocalJulianDay second = newMoonOnOrAfter(first + shortestGap);
    if (second < moment) {
        return {second, newMoonOnOrAfter(second + shortestGap)};
    }
    return {first, second};
}

Lunation monthElevenLunation(CivilDay solsticeDay)
{
    return lunationHolding(startOfCivilDay(solsticeDay + 1));
}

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
    return lunationHolding(moment).newMoon;
}

LocalJulianDay monthElevenNewMoon(CivilDay solsticeDay)
{
    return monthElevenLunation(solsticeDay).newMoon;
}

std::vector<CivilDay> monthStartsBetween(CivilDay solsticeBefore, CivilDay solsticeAfter)
{
    std::vector<CivilDay> starts;
    const auto beginsMonthOfSpan = [&](LocalJulianDay newMoon) {
        return starts.size() < mostStarts && std::isfinite(newMoon) && civilDayOfMoment(newMoon) <= solsticeAfter;
    };
    const Lunation monthEleven = monthElevenLunation(solsticeBefore);
    if (!beginsMonthOfSpan(monthEleven.newMoon)) {
        return starts;
    }
    starts.push_back(almanacMonthStart(civilDayOfMoment(monthEleven.newMoon)));
    for (LocalJulianDay newMoon = monthEleven.nextNewMoon; beginsMonthOfSpan(newMoon);
         newMoon = newMoonOnOrAfter(newMoon + shortestGap)) {
        starts.push_back(almanacMonthStart(civilDayOfMoment(newMoon)));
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
