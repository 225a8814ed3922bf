#include <gtest/gtest.h>

#include "lunarcal/angles.h"
#include "lunarcal/lunar_position.h"
#include "lunarcal/precession.h"

namespace lunarcal {
namespace {

// Meeus, Astronomical Algorithms, example 47.a: 1992 April 12, 0h TT, apparent
// longitude 133.167265° and distance 368409.7 km, from a truncated theory good
// to about 10" and a few km.
TEST(LunarPosition, MeeusExample)
{
    const double jd = 2448724.5;
    EXPECT_NEAR(signedAngle(apparentLunarLongitude(jd) - 133.167265 * radiansPerDegree) / radiansPerArcsecond, 0.0, 15.0);
    EXPECT_NEAR(lunarDistance(jd), 368409.7, 10.0);
}

// Turning a direction from the J2000 ecliptic to the ecliptic of date: a point on
// the line where the two ecliptics cross (at longitude 174.876384° - 869.7735" of
// J2000 a century on) only moves with the equinox (the general precession,
// 5030.2077" in that century), while a point a quarter turn from it leaves the
// ecliptic by the angle between the two ecliptics (46.97").
TEST(Precession, TurnsTheEclipticAboutItsNode)
{
    const double century = 2451545.0 + 36525.0;
    const double node = 174.876384 * radiansPerDegree - 869.7735 * radiansPerArcsecond;
    const EclipticDirection onNode = eclipticOfDateFromJ2000({node, 0.0}, century);
    EXPECT_NEAR(signedAngle(onNode.longitude - node) / radiansPerArcsecond, 5030.2077, 0.01);
    EXPECT_NEAR(onNode.latitude / radiansPerArcsecond, 0.0, 1e-6);
    const EclipticDirection quarter = eclipticOfDateFromJ2000({node + 90.0 * radiansPerDegree, 0.0}, century);
    EXPECT_NEAR(quarter.latitude / radiansPerArcsecond, -46.97, 0.01);
    const EclipticDirection atJ2000 = eclipticOfDateFromJ2000({1.0, 0.5}, 2451545.0);
    EXPECT_NEAR(atJ2000.longitude, 1.0, 1e-12);
    EXPECT_NEAR(atJ2000.latitude, 0.5, 1e-12);
}

TEST(LunarPosition, CoarseModelFollowsTheFullTheory)
{
    for (double jd = 2378496.5; jd < 2524593.5; jd += 97.3) {  // 1800..2200
        SCOPED_TRACE(jd);
        const ValueAndRate coarse = coarseLunarLongitude(jd);
        EXPECT_NEAR(signedAngle(coarse.value - lunarLongitudeOfMeanEquinox(jd)) / radiansPerArcsecond, 0.0, 30.0);
        const double step = 0.001;
        const double rate = signedAngle(lunarLongitudeOfMeanEquinox(jd + step) - lunarLongitudeOfMeanEquinox(jd - step)) / (2 * step);
        EXPECT_NEAR(coarse.rate / rate, 1.0, 1e-3);
    }
}

}  // namespace
}  // namespace lunarcal
