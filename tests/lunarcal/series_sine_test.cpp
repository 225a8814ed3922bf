#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "lunarcal/series_sine.h"

namespace lunarcal {
namespace {

// The x87 long double keeps 64 bits and reduces with a 66-bit π: near enough to
// the exact sine and cosine of a double to judge errors of 1e-16.
long double exactSine(double x)
{
    return sinl(static_cast<long double>(x));
}

long double exactCosine(double x)
{
    return cosl(static_cast<long double>(x));
}

constexpr double allowedError = 5e-16;

struct ArgumentRange {
    const char* name;
    double largest;
};

// Up to one turn, the arguments of the series near the present, and those at the
// ends of 0..10000 and beyond.
constexpr ArgumentRange ranges[] = {
    {"one turn", 2 * std::numbers::pi},
    {"a thousand radians", 1e3},
    {"a million radians", 1e6},
    {"two million turns", 1.3e7},
};

TEST(SeriesSine, AgreesWithTheExactSineAndCosineOverTheSeriesArguments)
{
    std::mt19937_64 random(20261213);
    for (const ArgumentRange& range : ranges) {
        SCOPED_TRACE(range.name);
        std::uniform_real_distribution<double> argument(-range.largest, range.largest);
        long double largest = 0;
        for (int i = 0; i < 500000; ++i) {
            const double x = argument(random);
            const SineAndCosine both = seriesSineAndCosine(x);
            const long double errors[] = {seriesSine(x) - exactSine(x), seriesCosine(x) - exactCosine(x),
                                          both.sine - exactSine(x), both.cosine - exactCosine(x)};
            for (const long double error : errors)
                largest = std::max(largest, fabsl(error));
        }
        EXPECT_LT(largest, allowedError);
    }
}

// The turn is found by rounding: angles just either side of the points where the
// rounding and the mirroring change must come out right.
TEST(SeriesSine, ExactAtTheEdgesOfTheReduction)
{
    for (int quarter = -40; quarter <= 40; ++quarter) {
        const double edge = quarter * std::numbers::pi / 2;
        for (const double x : {std::nextafter(edge, -1e9), edge, std::nextafter(edge, 1e9)}) {
            SCOPED_TRACE(x);
            EXPECT_NEAR(seriesSine(x), exactSine(x), allowedError);
            EXPECT_NEAR(seriesCosine(x), exactCosine(x), allowedError);
        }
    }
}

TEST(SeriesSine, NotANumberGivesNotANumber)
{
    EXPECT_TRUE(std::isnan(seriesSine(std::nan(""))));
    EXPECT_TRUE(std::isnan(seriesCosine(INFINITY)));
}

}  // namespace
}  // namespace lunarcal
