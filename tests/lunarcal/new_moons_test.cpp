#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "lunarcal/angles.h"
#include "lunarcal/astronomy.h"
#include "lunarcal/lunar_position.h"
#include "lunarcal/solar_position.h"
#include "lunarcal/time_scales.h"
#include "reference_files.h"

namespace lunarcal {
namespace {

constexpr double secondsPerDay = 86400.0;

LocalJulianDay midnightOf(const reference::GregorianDay& day)
{
    return julianDayFromCivil(day.year, day.month, day.day);
}

double elongation(LocalJulianDay moment)
{
    const double tt = terrestrialTimeFromLocal(moment);
    return signedAngle(apparentLunarLongitude(tt) - apparentSolarLongitude(tt));
}

// Every lunar month 1881..2060, computed independently, begins on the civil day
// (China time) of a new moon. The four months of the almanacs of the time that
// the rules do not give must be exactly the ones that differ. Each new moon found
// is the theories' crossing within 5e-8 rad (0.02 s).
TEST(NewMoons, EveryReferenceMonthBeginsOnTheDayOfANewMoon)
{
    const std::vector<reference::LunarMonth> months = reference::lunarMonths();
    ASSERT_EQ(months.size(), 2226u);
    std::set<std::string> differing;
    double closestToMidnight = 1.0;
    for (const reference::LunarMonth& month : months) {
        const LocalJulianDay midnight = midnightOf(month.firstDay);
        const LocalJulianDay newMoon = newMoonOnOrAfter(midnight);
        EXPECT_NEAR(elongation(newMoon), 0.0, 5e-8) << reference::dateText(month.firstDay);
        const double dayFraction = newMoon - midnight;
        if (dayFraction >= 1.0) {
            differing.insert(reference::dateText(month.firstDay));
        } else {
            closestToMidnight = std::fmin(closestToMidnight, std::fmin(dayFraction, 1.0 - dayFraction));
        }
    }
    EXPECT_EQ(differing, (std::set<std::string>{"1896-02-13", "1914-11-17", "1916-02-03", "1920-11-10"}));
    std::printf("Months checked: %zu; the closest new moon to a midnight was %.0f s from it\n", months.size(),
                closestToMidnight * secondsPerDay);
}

struct PublishedNewMoon {
    int year, month, day, hour, minute;  // UT
};

// Published moments of new moons (several of them solar eclipses), rounded to the
// minute.
constexpr PublishedNewMoon publishedNewMoons[] = {
    {1999, 8, 11, 11, 8}, {2000, 1, 6, 18, 14},  {2009, 7, 22, 2, 35}, {2012, 8, 17, 15, 54},
    {2017, 8, 21, 18, 30}, {2023, 1, 21, 20, 53}, {2024, 4, 8, 18, 21},
};

TEST(NewMoons, PublishedMomentsToTheMinute)
{
    for (const PublishedNewMoon& p : publishedNewMoons) {
        SCOPED_TRACE(testing::Message() << p.year << "-" << p.month << "-" << p.day);
        const LocalJulianDay published = julianDayFromCivil(p.year, p.month, p.day, p.hour + 8, p.minute);
        EXPECT_NEAR((newMoonOnOrAfter(published - 3.0) - published) * secondsPerDay, 0.0, 31.0);
    }
}

// From moments spread over the whole span: the answer is at or after the moment,
// Moon and Sun have the same longitude there (within 5e-7 rad, 0.2 s of their
// relative motion), and the Moon's lead on the Sun grows without passing a full
// turn between the moment and the answer: no new moon was skipped.
TEST(NewMoons, FirstCrossingAtOrAfterTheMomentOverTheWholeSpan)
{
    for (LocalJulianDay moment = earliestNewMoonSearch; moment < latestNewMoonSearch; moment += 36524.25 * 1.37) {
        SCOPED_TRACE(moment);
        const LocalJulianDay newMoon = newMoonOnOrAfter(moment);
        ASSERT_GE(newMoon, moment);
        EXPECT_NEAR(elongation(newMoon), 0.0, 5e-7);
        double lead = normalizedAngle(elongation(moment));
        for (LocalJulianDay between = moment + 0.5; between < newMoon - 0.1; between += 0.5) {
            const double next = normalizedAngle(elongation(between));
            EXPECT_GT(next, lead) << "passed a new moon before " << between;
            lead = next;
        }
    }
}

// A new moon found is found again from itself, and the next one from a second
// later, near the present and at the ends of the span (where the coarse model is
// least sure which side of the moment a new moon is).
TEST(NewMoons, AtTheMomentCountsAsAfter)
{
    for (const int year : {1, 100, 2024, 5000, 9999, 10000}) {
        const LocalJulianDay start = julianDayFromCivil(year, 6, 1);
        const LocalJulianDay newMoon = newMoonOnOrAfter(start);
        EXPECT_NEAR(newMoonOnOrAfter(newMoon), newMoon, 1e-7);
        const double gap = newMoonOnOrAfter(newMoon + 1.0 / secondsPerDay) - newMoon;
        EXPECT_GT(gap, 29.2);
        EXPECT_LT(gap, 29.9);
    }
}

TEST(NewMoons, MomentsOutsideTheSpanGiveNaN)
{
    for (const double moment : {earliestNewMoonSearch - 1.0, latestNewMoonSearch + 1.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_TRUE(std::isnan(newMoonOnOrAfter(moment))) << moment;
    }
    EXPECT_TRUE(std::isfinite(newMoonOnOrAfter(earliestNewMoonSearch)));
    EXPECT_TRUE(std::isfinite(newMoonOnOrAfter(latestNewMoonSearch)));
}

}  // namespace
}  // namespace lunarcal
