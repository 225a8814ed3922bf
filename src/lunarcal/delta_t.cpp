#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "lunarcal/tables/delta_t_tables.h"
#include "lunarcal/time_scales.h"

// Delta T over the whole span, from the measured tables and, outside them, from
// the expressions of Espenak & Meeus (NASA, 2006). Joins, each continuous:
// - historic yearly values to monthly values (1973.1): the historic values are
//   shifted to meet the first monthly one, the shift fading over the ten years
//   before;
// - before the historic table (1657): Espenak & Meeus shifted to meet its first
//   value, the shift fading over the hundred years before;
// - after the last measured month (2023.4): the last value is held until 2050,
//   where Espenak & Meeus' long-term expression takes over, shifted to meet it, the
//   shift fading over the hundred years after. Their 2005-2050 polynomial is left
//   out: it foresaw Delta T rising to 93 s by 2050, while the measured values have
//   stayed near 69 s since 2016. The short prediction table published with the
//   data is not used either: it starts 1.4 s below the measured values.

namespace lunarcal {
namespace {

using tables::deltaTHistoric;
using tables::deltaTHistoricFirst;
using tables::deltaTHistoricStep;
using tables::deltaTMonthly;
using tables::DeltaTSample;

constexpr DeltaTSample monthlyFirst = deltaTMonthly[0];
constexpr DeltaTSample monthlyLast = deltaTMonthly[std::size(deltaTMonthly) - 1];

// Years over which each shift fades out.
constexpr double historicToMonthlyFade = 10.0;
constexpr double outerFade = 100.0;

double polynomial(std::span<const double> coefficients, double x)
{
    double value = 0.0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) {
        value = value * x + *c;
    }
    return value;
}

double longTermParabola(double year)
{
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}

double espenakMeeusBefore1700(double year)
{
    if (year < -500.0) {
        return longTermParabola(year);
    }
    if (year < 500.0) {
        static constexpr double c[] = {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452,
                                       0.022174192, 0.0090316521};
        return polynomial(c, year / 100.0);
    }
    if (year < 1600.0) {
        static constexpr double c[] = {1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
                                       -0.005050998, 0.0083572073};
        return polynomial(c, (year - 1000.0) / 100.0);
    }
    static constexpr double c[] = {120.0, -0.9808, -0.01532, 1.0 / 7129.0};
    return polynomial(c, year - 1600.0);
}

constexpr double heldUntil = 2050.0;

double espenakMeeusAfter2050(double year)
{
    if (year < 2150.0) {
        return longTermParabola(year) - 0.5628 * (2150.0 - year);
    }
    return longTermParabola(year);
}

// 1 at a join, falling linearly to 0 at `fade` years from it.
double fading(double yearsFromJoin, double fade)
{
    return std::max(0.0, 1.0 - yearsFromJoin / fade);
}

double historicValue(double year)
{
    const double position = (year - deltaTHistoricFirst) / deltaTHistoricStep;
    const auto lastIndex = static_cast<double>(std::size(deltaTHistoric) - 1);
    const double clamped = std::clamp(position, 0.0, lastIndex - 1.0);
    const auto index = static_cast<std::size_t>(clamped);
    const double fraction = position - static_cast<double>(index);
    return deltaTHistoric[index] + fraction * (deltaTHistoric[index + 1] - deltaTHistoric[index]);
}

double monthlyValue(double year)
{
    const auto after = std::upper_bound(std::begin(deltaTMonthly), std::end(deltaTMonthly), year,
                                        [](double y, const DeltaTSample& s) { return y < s.decimalYear; });
    const auto upper = std::clamp(after, std::begin(deltaTMonthly) + 1, std::end(deltaTMonthly) - 1);
    const DeltaTSample& a = *(upper - 1);
    const DeltaTSample& b = *upper;
    return a.seconds + (year - a.decimalYear) / (b.decimalYear - a.decimalYear) * (b.seconds - a.seconds);
}

double historicJoinedToMonthly(double year)
{
    const double shift = monthlyFirst.seconds - historicValue(monthlyFirst.decimalYear);
    return historicValue(year) + shift * fading(monthlyFirst.decimalYear - year, historicToMonthlyFade);
}

}  // namespace

double deltaTSeconds(double year)
{
    if (std::isnan(year)) {
        return year;
    }
    if (year < deltaTHistoricFirst) {
        const double shift =
            historicJoinedToMonthly(deltaTHistoricFirst) - espenakMeeusBefore1700(deltaTHistoricFirst);
        return espenakMeeusBefore1700(year) + shift * fading(deltaTHistoricFirst - year, outerFade);
    }
    if (year < monthlyFirst.decimalYear) {
        return historicJoinedToMonthly(year);
    }
    if (year <= monthlyLast.decimalYear) {
        return monthlyValue(year);
    }
    if (year < heldUntil) {
        return monthlyLast.seconds;
    }
    const double shift = monthlyLast.seconds - espenakMeeusAfter2050(heldUntil);
    return espenakMeeusAfter2050(year) + shift * fading(year - heldUntil, outerFade);
}

}  // namespace lunarcal
