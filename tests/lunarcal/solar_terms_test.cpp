#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "lunarcal/angles.h"
#include "lunarcal/astronomy.h"
#include "lunarcal/solar_position.h"
#include "lunarcal/time_scales.h"
#include "reference_files.h"

namespace lunarcal {
namespace {

LocalJulianDay momentOf(const reference::TermMoment& term)
{
    return julianDayFromCivil(term.day.year, term.day.month, term.day.day, term.hour, term.minute, term.second);
}

// The 24 terms of every fifth year 1885..2060, computed independently: every term
// within 60 s, and the largest difference within the 4 s that astronomy.h claims.
TEST(SolarTerms, AgreeWithTheReferenceMoments)
{
    const std::vector<reference::TermMoment> terms = reference::termMoments();
    ASSERT_EQ(terms.size(), 864u);
    double largest = 0.0;
    std::string largestAt;
    for (const reference::TermMoment& term : terms) {
        const double difference = (solarTermMoment(term.year, term.number) - momentOf(term)) * 86400.0;
        EXPECT_LT(std::fabs(difference), 60.0) << term.year << " term " << term.number << " (" << term.name << ")";
        if (std::fabs(difference) > std::fabs(largest)) {
            largest = difference;
            largestAt = std::to_string(term.year) + " term " + std::to_string(term.number);
        }
    }
    std::printf("Largest solar-term difference from the reference: %+.2f s (%s)\n", largest, largestAt.c_str());
    EXPECT_LT(std::fabs(largest), 4.0);
}

double targetLongitude(int n)
{
    return normalizedAngle((315.0 + 15.0 * (n - 1)) * radiansPerDegree);
}

constexpr int termsInCalendarOrder[] = {23, 24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                        13, 14, 15, 16, 17, 18, 19, 20, 21, 22};

// Over the whole span: each term is where the Sun reaches its longitude (within
// 1e-8 rad, a tenth of a second of the Sun's motion), and each follows the one
// before it, across the turn of the year too, by 14 to 17 days: no crossing is
// skipped or found twice.
TEST(SolarTerms, EveryTermIsTheNextCrossingOfItsLongitude)
{
    for (const int year : {1, 100, 101, 499, 1000, 1582, 1600, 2000, 2100, 3000, 5000, 7777, 9999, 10000}) {
        LocalJulianDay previous = solarTermMoment(year - 1, 22);
        for (const int n : termsInCalendarOrder) {
            SCOPED_TRACE(testing::Message() << year << " term " << n);
            const LocalJulianDay moment = solarTermMoment(year, n);
            const double longitude = apparentSolarLongitude(terrestrialTimeFromLocal(moment));
            EXPECT_NEAR(signedAngle(longitude - targetLongitude(n)), 0.0, 1e-8);
            EXPECT_GT(moment - previous, 14.0);
            EXPECT_LT(moment - previous, 17.0);
            previous = moment;
        }
    }
}

int expectedMonth(int n)
{
    return n >= 23 ? 1 : (n + 1) / 2 + 1;
}

// Within a millennium of the present every term falls in its month: 小寒 and 大寒
// in January, terms 2m - 3 and 2m - 2 in month m. (Farther out the seasons shift
// against the Gregorian calendar, by days at year 10000, and some do not.)
TEST(SolarTerms, EveryTermFallsInItsMonthFrom1000To3000)
{
    for (int year = 1000; year <= 3000; year += 37) {
        for (const int n : termsInCalendarOrder) {
            const CivilMoment civil = civilFromJulianDay(solarTermMoment(year, n));
            EXPECT_EQ(civil.year, year) << year << " term " << n;
            EXPECT_EQ(civil.month, expectedMonth(n)) << year << " term " << n;
        }
    }
}

// The winter solstice of 2000 was on 21 December, 13:37 UT (21:37 China time), a
// published moment good to the minute.
TEST(SolarTerms, PublishedSolstice)
{
    EXPECT_NEAR((solarTermMoment(2000, 22) - julianDayFromCivil(2000, 12, 21, 21, 37)) * 86400.0, 0.0, 60.0);
}

TEST(SolarTerms, OutOfRangeGivesNaN)
{
    for (const int n : {0, 25, -1, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(std::isnan(solarTermMoment(2024, n))) << n;
    }
    for (const int year : {earliestTermYear - 1, latestTermYear + 1, INT_MIN, INT_MAX}) {
        EXPECT_TRUE(std::isnan(solarTermMoment(year, 1))) << year;
    }
    EXPECT_TRUE(std::isfinite(solarTermMoment(earliestTermYear, 23)));
    EXPECT_TRUE(std::isfinite(solarTermMoment(latestTermYear, 22)));
}

}  // namespace
}  // namespace lunarcal
