#include <gtest/gtest.h>

#include "lunarcal/angles.h"
#include "lunarcal/nutation.h"
#include "lunarcal/solar_position.h"

namespace lunarcal {
namespace {

// Meeus, Astronomical Algorithms, example 22.a: 1987 April 10, 0h TT.
TEST(Nutation, MeeusExample)
{
    EXPECT_NEAR(nutationInLongitude(2446895.5) / radiansPerArcsecond, -3.788, 0.002);
}

// Meeus, example 25.b: 1992 October 13, 0h TT, distance 0.99760775 au from his
// truncation of VSOP87 (the longitude is checked against the solar terms).
TEST(SolarPosition, MeeusExampleDistance)
{
    EXPECT_NEAR(solarDistance(2448908.5), 0.99760775, 2e-6);
}

// The coarse model seeds root finding; its value and rate must stay close to the
// full theory, over the years its terms were chosen for, for Newton steps to
// converge in one or two evaluations.
TEST(SolarPosition, CoarseModelFollowsTheFullTheory)
{
    for (double jd = 1721059.5; jd < 3182029.5; jd += 3652.5 * 7.3) {  // years 0..4000
        SCOPED_TRACE(jd);
        const ValueAndRate coarse = coarseSolarLongitude(jd);
        EXPECT_NEAR(signedAngle(coarse.value - solarLongitudeOfMeanEquinox(jd)) / radiansPerArcsecond, 0.0, 5.0);
        const double step = 0.01;
        const double rate = signedAngle(solarLongitudeOfMeanEquinox(jd + step) - solarLongitudeOfMeanEquinox(jd - step)) / (2 * step);
        EXPECT_NEAR(coarse.rate / rate, 1.0, 3e-4);
    }
}

}  // namespace
}  // namespace lunarcal
