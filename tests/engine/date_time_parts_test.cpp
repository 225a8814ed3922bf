#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/date_time_parts.h"

namespace {

struct KnownMoment {
    DateTimeParts parts;
    DateTime value;
};

// Day numbers counted from 1899-12-30; before it the whole part counts back
// while the fraction still runs forward.
const KnownMoment knownMoments[] = {
    {{1899, 12, 30, 0, 0, 0}, 0.0},
    {{1899, 12, 30, 6, 0, 0}, 0.25},
    {{1899, 12, 29, 0, 0, 0}, -1.0},
    {{1899, 12, 29, 6, 0, 0}, -1.25},
    {{1899, 12, 28, 18, 0, 0}, -2.75},
    {{1900, 1, 1, 0, 0, 0}, 2.0},
    {{2000, 1, 1, 12, 0, 0}, 36526.5},
    {{1881, 1, 30, 0, 0, 0}, -6908.0},
    {{2060, 12, 31, 0, 0, 0}, 58806.0},
    {{100, 1, 1, 0, 0, 0}, -657434.0},
    {{9999, 12, 31, 0, 0, 0}, 2958465.0},
    {{9999, 12, 31, 18, 0, 0}, 2958465.75},
    {{100, 1, 1, 18, 0, 0}, -657434.75},
};

TEST(DateTimeParts, KnownMomentsConvertBothWays)
{
    for (const KnownMoment& known : knownMoments) {
        const DateTimeParts& p = known.parts;
        EXPECT_EQ(makeDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second), known.value)
            << p.year << "-" << p.month << "-" << p.day << " " << p.hour;
        EXPECT_EQ(partsOf(known.value), p) << known.value;
    }
}

TEST(DateTimeParts, MomentsBetweenMinusOneAndZeroLieOnDayZero)
{
    EXPECT_EQ(partsOf(-0.5), (DateTimeParts{1899, 12, 30, 12, 0, 0}));
    EXPECT_EQ(partsOf(-0.75), (DateTimeParts{1899, 12, 30, 18, 0, 0}));
}

TEST(DateTimeParts, SingleFieldAccessorsAgreeWithParts)
{
    const DateTime moment = makeDateTime(1987, 6, 5, 4, 3, 2);
    EXPECT_EQ(yearOf(moment), 1987);
    EXPECT_EQ(monthOf(moment), 6);
    EXPECT_EQ(dayOf(moment), 5);
    EXPECT_EQ(hourOf(moment), 4);
    EXPECT_EQ(minuteOf(moment), 3);
}

struct OutOfRangeFields {
    DateTimeParts given;
    DateTimeParts limited;
};

const OutOfRangeFields outOfRangeFields[] = {
    {{2023, 4, 31, 0, 0, 0}, {2023, 4, 30, 0, 0, 0}},
    {{2023, 2, 30, 0, 0, 0}, {2023, 2, 28, 0, 0, 0}},
    {{2024, 2, 30, 0, 0, 0}, {2024, 2, 29, 0, 0, 0}},
    {{1900, 2, 29, 0, 0, 0}, {1900, 2, 28, 0, 0, 0}},
    {{2023, 5, 0, 0, 0, 0}, {2023, 5, 1, 0, 0, 0}},
    {{2023, 0, 15, 0, 0, 0}, {2023, 1, 15, 0, 0, 0}},
    {{2023, 13, 15, 0, 0, 0}, {2023, 12, 15, 0, 0, 0}},
    {{2023, 5, 15, 24, 60, 60}, {2023, 5, 15, 23, 59, 59}},
    {{2023, 5, 15, -1, -1, -1}, {2023, 5, 15, 0, 0, 0}},
    {{99, 1, 1, 0, 0, 0}, {100, 1, 1, 0, 0, 0}},
    {{10000, 1, 1, 0, 0, 0}, {9999, 1, 1, 0, 0, 0}},
    {{std::numeric_limits<std::int32_t>::min(), 1, 1, 0, 0, 0}, {100, 1, 1, 0, 0, 0}},
};

TEST(DateTimeParts, FieldsOutsideTheirRangeAreLimitedFirst)
{
    for (const OutOfRangeFields& c : outOfRangeFields) {
        const DateTimeParts& g = c.given;
        EXPECT_EQ(partsOf(makeDateTime(g.year, g.month, g.day, g.hour, g.minute, g.second)), c.limited)
            << g.year << "-" << g.month << "-" << g.day << " " << g.hour << ":" << g.minute;
    }
}

TEST(DateTimeParts, EveryDayOfEverySupportedYearRoundTrips)
{
    DateTime expected = -657434;
    for (std::int32_t year = 100; year <= 9999; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= daysInMonth(year, month); ++day) {
                const DateTime moment = makeDateTime(year, month, day);
                ASSERT_EQ(moment, expected) << year << "-" << month << "-" << day;
                ASSERT_EQ(partsOf(moment), (DateTimeParts{year, month, day, 0, 0, 0})) << moment;
                ++expected;
            }
        }
    }
}

// Most times of day are not exact binary fractions; reading them back must not
// lose a second (12:00:01 must not come back as 12:00:00, nor 12:00 as 11:59:59).
TEST(DateTimeParts, EverySecondOfADayRoundTripsOnBothSidesOfDayZero)
{
    for (const DateTimeParts day : {DateTimeParts{1881, 1, 30}, DateTimeParts{2024, 2, 29},
                                    DateTimeParts{100, 1, 1}, DateTimeParts{9999, 12, 31}}) {
        for (std::int32_t second = 0; second < 86400; ++second) {
            const DateTimeParts parts{day.year, day.month, day.day, second / 3600, second / 60 % 60,
                                      second % 60};
            const DateTime moment =
                makeDateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
            ASSERT_EQ(partsOf(moment), parts) << moment;
        }
    }
}

TEST(DateTimeParts, FractionsOfASecondRoundToTheNearestSecond)
{
    const DateTime noon = makeDateTime(2024, 3, 1, 12);
    const double halfSecondBelow = 0.4 / 86400;
    EXPECT_EQ(partsOf(noon - halfSecondBelow), (DateTimeParts{2024, 3, 1, 12, 0, 0}));
    EXPECT_EQ(partsOf(noon + halfSecondBelow), (DateTimeParts{2024, 3, 1, 12, 0, 0}));
    // Just before midnight rounds into the next day, on either side of day zero.
    EXPECT_EQ(partsOf(makeDateTime(2024, 3, 1) + 0.9999999), (DateTimeParts{2024, 3, 2, 0, 0, 0}));
    EXPECT_EQ(partsOf(-1.9999999), (DateTimeParts{1899, 12, 30, 0, 0, 0}));
}

TEST(DateTimeParts, ValuesBeyondTheSupportedYearsReadAsTheNearestEnd)
{
    const DateTimeParts first{100, 1, 1, 0, 0, 0};
    const DateTimeParts last{9999, 12, 31, 23, 59, 59};
    EXPECT_EQ(partsOf(-657435.0), first);
    EXPECT_EQ(partsOf(-1e300), first);
    EXPECT_EQ(partsOf(-std::numeric_limits<double>::infinity()), first);
    EXPECT_EQ(partsOf(2958466.0), last);
    EXPECT_EQ(partsOf(2958465.9999999), last);
    EXPECT_EQ(partsOf(1e300), last);
    EXPECT_EQ(partsOf(std::numeric_limits<double>::quiet_NaN()), (DateTimeParts{1899, 12, 30, 0, 0, 0}));
}

TEST(DateTimeParts, DayNumberCountsCalendarDaysOnBothSides)
{
    EXPECT_EQ(dayNumberOf(0.75), 0);
    EXPECT_EQ(dayNumberOf(-0.75), 0);
    EXPECT_EQ(dayNumberOf(-1.25), -1);
    EXPECT_EQ(dayNumberOf(36526.5), 36526);
}

TEST(GregorianMonth, DaysOfAMonth)
{
    struct Case {
        std::int32_t year, month, days;
    };
    const Case cases[] = {{2023, 1, 31}, {2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                          {2100, 2, 28}, {2023, 4, 30}, {2023, 6, 30}, {2023, 9, 30}, {2023, 11, 30},
                          {2023, 12, 31}, {100, 2, 28}, {2023, 0, 0}, {2023, 13, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
}

constexpr std::int32_t sunday = 1;
constexpr std::int32_t monday = 2;
constexpr std::int32_t thursday = 5;
constexpr std::int32_t friday = 6;
constexpr std::int32_t saturday = 7;

TEST(DateTimeDays, Weekday)
{
    struct Case {
        DateTime moment;
        std::int32_t weekday;
    };
    const Case cases[] = {
        {makeDateTime(1899, 12, 30), saturday},
        {makeDateTime(1899, 12, 31), sunday},
        {makeDateTime(1900, 1, 1), monday},
        {-1.25, friday}, // 1899-12-29 06:00
        {-0.75, saturday}, // 1899-12-30 18:00
        {makeDateTime(2000, 1, 1, 23, 59, 59), saturday},
        {makeDateTime(2024, 5, 12), sunday},
        {makeDateTime(2024, 11, 28), thursday},
        {makeDateTime(100, 1, 1), friday},
        {makeDateTime(9999, 12, 31), friday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(weekdayOf(c.moment), c.weekday) << c.moment;
    }
}

TEST(DateTimeDays, WeekdaysRunThroughTheCycleDayByDay)
{
    std::int32_t expected = weekdayOf(makeDateTime(100, 1, 1));
    for (DateTime day = -657434; day <= 2958465; day += 97) {
        const std::int32_t weekday = weekdayOf(day);
        ASSERT_GE(weekday, 1);
        ASSERT_LE(weekday, 7);
        ASSERT_EQ(weekday, expected) << day;
        expected = (expected - 1 + 97) % 7 + 1;
    }
}

// The grids begin on Sunday: a month that begins on Sunday has no blank
// cell, one that begins on Saturday six.
TEST(DateTimeDays, BlankCellsBeforeTheFirst)
{
    struct Case {
        std::int32_t year, month, blanks;
    };
    for (const Case& c : {Case{2024, 9, 0}, Case{2024, 6, 6}, Case{2024, 2, 4}, Case{100, 1, 5},
                          Case{9999, 12, 3}}) {
        EXPECT_EQ(blankCellsBeforeFirst(c.year, c.month), c.blanks) << c.year << "-" << c.month;
    }
}

TEST(DateTimeDays, WholeDaysBetweenCountsCalendarDays)
{
    struct Case {
        DateTime from, to;
        std::int32_t days;
    };
    const Case cases[] = {
        {makeDateTime(2000, 1, 1), makeDateTime(2000, 1, 2), 1},
        {makeDateTime(2000, 1, 2), makeDateTime(2000, 1, 1), -1},
        {makeDateTime(2000, 1, 1, 23), makeDateTime(2000, 1, 2, 1), 1},
        {makeDateTime(2000, 1, 1, 1), makeDateTime(2000, 1, 1, 23), 0},
        {-1.25, 0.0, 1},
        {0.0, -1.25, -1},
        {-1.25, -1.75, 0},
        {makeDateTime(1881, 1, 29), makeDateTime(2000, 1, 1), 43435},
        {makeDateTime(100, 1, 1), makeDateTime(9999, 12, 31), 3615899},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wholeDaysBetween(c.from, c.to), c.days) << c.from << " -> " << c.to;
    }
}

TEST(DateRange, ClampLimitsToTheSupportedYears)
{
    struct Case {
        DateTime moment, clamped;
    };
    const Case cases[] = {
        {0, 0},
        {-6908, -6908},
        {-657434, -657434},
        {-657435, -657434},
        {-1e12, -657434},
        {2958465, 2958465},
        {2958465.5, 2958465},
        {1e12, 2958465},
        {std::numeric_limits<double>::quiet_NaN(), -657434},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clampToDateRange(c.moment), c.clamped) << c.moment;
    }
}

TEST(DateRange, LinearDaysTurnTheBackwardWholePartAround)
{
    struct Case {
        DateTime moment;
        double linear;
    };
    const Case cases[] = {
        {-1.25, -0.75}, {-2.75, -1.25}, {-3, -3}, {-6908, -6908}, {0, 0}, {5.5, 5.5}, {-0.5, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toLinearDays(c.moment), c.linear) << c.moment;
    }
}

// Comparisons go through linear days; they must follow the clock across day
// zero, where the raw values do not.
TEST(DateRange, LinearDaysFollowTheClockAcrossDayZero)
{
    std::vector<double> linear;
    for (std::int32_t day = 26; day <= 31; ++day) {
        for (std::int32_t hour = 0; hour < 24; hour += 3) {
            linear.push_back(toLinearDays(makeDateTime(1899, 12, day, hour)));
        }
    }
    for (std::size_t i = 1; i < linear.size(); ++i) {
        EXPECT_DOUBLE_EQ(linear[i] - linear[i - 1], 0.125) << i;
    }
}

} // namespace
