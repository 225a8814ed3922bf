#pragma once

#include <array>
#include <cstddef>
#include <numbers>

// Sine and cosine for the periodic series, which spend most of a calendar
// year's astronomy in them (some 1,200 per evaluation of Sun and Moon). The C
// library's functions take a branchy path for arguments of thousands of
// radians; these are straight-line code that inlines into the series' loops:
// three to four times cheaper, with the same accuracy for the series'
// arguments.
//
// Argument: radians, |x| < 1.3e7 (two million turns; the series' arguments
// stay under 4e6 over years 0..10000). Error: under 5e-16 absolute against the
// exact sine and cosine of the double x, measured on 2e6 arguments and at the
// edges of the reduction (tests/lunarcal/series_sine_test.cpp); the C
// library's is under 1.2e-16 here, a difference that moves no solar term or new
// moon of 1800..2200 by more than 0.05 ms (0.4 ms over 100..9999).

namespace lunarcal {
namespace series_sine {

// 2π as high + low: high keeps 32 bits, so that k * high is exact for
// |k| < 2^21; low is the rest of the true 2π (not of its double), so that
// the reduction stays exact to 1e-19 over two million turns.
inline constexpr double twoPiHigh = 0x1.921fb544p+2;
inline constexpr double twoPiLow = 2.430840202602477e-10;
inline constexpr double turnsPerRadian = 1.0 / (2 * std::numbers::pi);
// Adding and taking away 1.5 * 2^52 rounds a double under 2^51 to an integer.
inline constexpr double roundingShift = 6755399441055744.0;
inline constexpr double halfPi = std::numbers::pi / 2;

// Taylor coefficients: beyond the last one the terms are under 2e-18 on
// [-π/2, π/2].
inline constexpr std::size_t sineTerms = 11;   // x .. x^21 / 21!
inline constexpr std::size_t cosineTerms = 11; // 1 .. x^20 / 20!

template <std::size_t count>
constexpr std::array<double, count> taylorCoefficients(int firstPower)
{
    std::array<double, count> coefficients{};
    double factorial = 1.0;
    for (int n = 2; n <= firstPower; ++n)
        factorial *= n;
    double sign = 1.0;
    int power = firstPower;
    for (double& coefficient : coefficients) {
        coefficient = sign / factorial;
        factorial *= (power + 1.0) * (power + 2.0);
        power += 2;
        sign = -sign;
    }
    return coefficients;
}

inline constexpr auto sineCoefficients = taylorCoefficients<sineTerms>(1);
inline constexpr auto cosineCoefficients = taylorCoefficients<cosineTerms>(0);

// Horner's rule, unrolled at compile time so that the loops of the series
// that call it stay loops of plain arithmetic.
template <const auto& coefficients, std::size_t i = 0>
inline double polynomialInSquare(double square)
{
    if constexpr (i + 1 == coefficients.size())
        return coefficients[i];
    else
        return coefficients[i] + square * polynomialInSquare<coefficients, i + 1>(square);
}

// x - 2πk in [-π, π], then mirrored into [-π/2, π/2]: the mirrored angle has
// the same sine and the opposite cosine.
struct FoldedAngle {
    double angle;
    double cosineSign;
};

inline FoldedAngle fold(double x)
{
    const double turns = (x * turnsPerRadian + roundingShift) - roundingShift;
    const double reduced = (x - turns * twoPiHigh) - turns * twoPiLow;
    const double mirrored = (reduced > 0.0 ? std::numbers::pi : -std::numbers::pi) - reduced;
    const bool mirror = reduced > halfPi || reduced < -halfPi;
    return {mirror ? mirrored : reduced, mirror ? -1.0 : 1.0};
}

} // namespace series_sine

struct SineAndCosine {
    double sine;
    double cosine;
};

inline double seriesSine(double x)
{
    using namespace series_sine;
    const double a = fold(x).angle;
    return a * polynomialInSquare<sineCoefficients>(a * a);
}

inline double seriesCosine(double x)
{
    using namespace series_sine;
    const FoldedAngle folded = fold(x);
    return folded.cosineSign * polynomialInSquare<cosineCoefficients>(folded.angle * folded.angle);
}

inline SineAndCosine seriesSineAndCosine(double x)
{
    using namespace series_sine;
    const FoldedAngle folded = fold(x);
    const double square = folded.angle * folded.angle;
    return {folded.angle * polynomialInSquare<sineCoefficients>(square),
            folded.cosineSign * polynomialInSquare<cosineCoefficients>(square)};
}

} // namespace lunarcal
