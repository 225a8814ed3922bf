#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lunarcal/time_scales.h"

namespace lunarcal {
namespace {

struct KnownDeltaT {
    double year;
    double seconds;
    double tolerance;
};

// Measured values (IERS) and, far out, the values of Espenak & Meeus' expressions
// where the joins have faded out.
constexpr KnownDeltaT knownValues[] = {
    {1900.0, -2.72, 0.1},  {1950.0, 29.15, 0.05},   {2000.0, 63.83, 0.01},
    {2020.0, 69.36, 0.01}, {1000.0, 1574.2, 0.1},   {0.0, 10583.6, 0.1},
    {2200.0, 442.08, 0.01}, {-1000.0, 25427.68, 0.01},
};

TEST(DeltaT, KnownValues)
{
    for (const KnownDeltaT& known : knownValues) {
        SCOPED_TRACE(known.year);
        EXPECT_NEAR(deltaTSeconds(known.year), known.seconds, known.tolerance);
    }
}

// Where one source meets the next: the first and last historic value, the first
// and last monthly value, and the end of the held value in 2050.
constexpr double joins[] = {1657.0, 1973.0849, 1984.5, 2023.3288, 2050.0};

TEST(DeltaT, ContinuousAtEveryJoin)
{
    for (const double join : joins) {
        for (const double offset : {-0.01, 0.0, 0.01}) {
            const double year = join + offset;
            SCOPED_TRACE(year);
            EXPECT_NEAR(deltaTSeconds(year - 1e-7), deltaTSeconds(year + 1e-7), 1e-4);
        }
    }
}

// A scan of the whole span in steps of a few days: no step larger than the slope
// of the long-term parabola allows, so no join left a jump anywhere. Espenak &
// Meeus' own pieces meet within 0.3 s (at 1600) and are left as published.
TEST(DeltaT, NoJumpAnywhereFromYear0To10000)
{
    constexpr double step = 0.01;
    double largestExcess = 0.0;
    double where = 0.0;
    for (double year = 0.0; year < 10000.0; year += step) {
        const double change = std::fabs(deltaTSeconds(year + step) - deltaTSeconds(year));
        const double slopeAllowance = 0.64 * std::fabs(year - 1820.0) / 100.0 * step + 0.3;
        if (change - slopeAllowance > largestExcess) {
            largestExcess = change - slopeAllowance;
            where = year;
        }
    }
    EXPECT_EQ(largestExcess, 0.0) << "jump near " << where;
}

TEST(DeltaT, NotANumberInNotANumberOut)
{
    EXPECT_TRUE(std::isnan(deltaTSeconds(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_GT(deltaTSeconds(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_GT(deltaTSeconds(-std::numeric_limits<double>::infinity()), 0.0);
}

TEST(DeltaT, LocalAndTerrestrialTimeConvertBothWays)
{
    const LocalJulianDay noon = julianDayFromCivil(2000, 1, 1, 20);  // 12:00 UT
    EXPECT_NEAR((terrestrialTimeFromLocal(noon) - julianDayJ2000) * 86400.0, 63.83, 0.01);
    for (const LocalJulianDay moment : {julianDayFromCivil(100, 1, 1), noon, julianDayFromCivil(9999, 12, 31)}) {
        EXPECT_NEAR(localFromTerrestrialTime(terrestrialTimeFromLocal(moment)), moment, 0.01 / 86400.0);
    }
}

}  // namespace
}  // namespace lunarcal
