/*
 * Tests julianDayFromCivil and civilFromJulianDay, which turn civil date and time fields into a
 * fractional Julian Day and back. Known moments are checked in both directions, and a calendar
 * counter of the test's own walks every day of years 100..9999. Further cases cover rounding
 * seconds to the millisecond, carrying out-of-range fields into larger ones, NaN for years beyond
 * the calendar, and clamping of Julian Days outside the representable years.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "lunarcal/astronomy.h"

namespace lunarcal {
namespace {

// A Julian Day begins at noon, so midnight falls on a half: 2000-01-01 at 12h is 2451545.0 and
// that day's midnight is 2451544.5.
struct KnownDay {
    int year, month, day, hour;
    double julianDay;
};

// Julian Days of well-known civil moments (the calendar arithmetic does not care
// about the time zone, so these are the usual UT values).
constexpr KnownDay knownDays[] = {
    {2000, 1, 1, 12, 2451545.0},  // J2000.0
    {1858, 11, 17, 0, 2400000.5}, // origin of the Modified Julian Day
    {1970, 1, 1, 0, 2440587.5},   // Unix epoch
    {1582, 10, 15, 0, 2299160.5}, // first day of the Gregorian reform
    {-4713, 11, 24, 12, 0.0},     // origin of the Julian Day, proleptic Gregorian
    {0, 1, 1, 0, 1721059.5},
    {100, 1, 1, 0, 1757584.5},
    {9999, 12, 31, 0, 5373483.5},
    {10001, 1, 1, 0, 5373850.5},
};

// Exact equality on doubles: the conversion must give these half-day values exactly, not merely
// nearly.
TEST(CivilTime, KnownJulianDays)
{
    for (const KnownDay& known : knownDays) {
        SCOPED_TRACE(known.year);
        EXPECT_EQ(julianDayFromCivil(known.year, known.month, known.day, known.hour), known.julianDay);
        const CivilMoment civil = civilFromJulianDay(known.julianDay);
        EXPECT_EQ(civil.year, known.year);
        EXPECT_EQ(civil.month, known.month);
        EXPECT_EQ(civil.day, known.day);
        EXPECT_EQ(civil.hour, known.hour);
    }
}

TEST(CivilTime, SearchBoundsAreTheirDocumentedDays)
{
    // Pins the new-moon search bounds to midnight of 0-01-01 and of 10001-01-01.
    EXPECT_EQ(julianDayFromCivil(0, 1, 1), earliestNewMoonSearch);
    EXPECT_EQ(julianDayFromCivil(10001, 1, 1), latestNewMoonSearch);
}

// Gregorian leap rule kept apart from the library, so the day walk does not check the library
// against itself. For example, 1900 is not a leap year and 2000 is.
bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Indexes by month - 1, so month must be 1..12.
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// Starts at 100-01-01. advance rolls the day over into the month and the month into the year,
// using daysInMonth.
struct CivilDay {
    int year = 100, month = 1, day = 1;

    void advance()
    {
        if (++day > daysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
};

// Walks every day of 100..9999 with a calendar counter of its own: each day must be
// one Julian Day after the one before and convert back to itself, with a time of
// day that varies from day to day.
TEST(CivilTime, EveryDayOfYears100To9999RoundTrips)
{
    const double first = julianDayFromCivil(100, 1, 1);
    long long mismatches = 0;
    long long dayIndex = 0;
    for (CivilDay date; date.year <= 9999; date.advance(), ++dayIndex) {
        // The time fields change with the day index. For example, index 5 gives 05:35:05 (5 % 24,
        // 35 % 60, 65 % 60).
        const int hour = static_cast<int>(dayIndex % 24);
        const int minute = static_cast<int>(dayIndex * 7 % 60);
        const int second = static_cast<int>(dayIndex * 13 % 60);
        // Midnight of each day must be exactly dayIndex whole days after midnight of 100-01-01.
        const bool midnightRight = julianDayFromCivil(date.year, date.month, date.day) == first + static_cast<double>(dayIndex);
        const CivilMoment back = civilFromJulianDay(julianDayFromCivil(date.year, date.month, date.day, hour, minute, second));
        const bool roundTrip = back.year == date.year && back.month == date.month && back.day == date.day &&
                               back.hour == hour && back.minute == minute && back.second == second;
        // Counts every mismatch but reports only the first five, so a systematic error does not
        // flood the output.
        if ((!midnightRight || !roundTrip) && ++mismatches <= 5) {
            ADD_FAILURE() << date.year << "-" << date.month << "-" << date.day << " " << hour << ":" << minute << ":"
                          << second << " came back as " << back.year << "-" << back.month << "-" << back.day << " "
                          << back.hour << ":" << back.minute << ":" << back.second;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // 9900 × 365 days plus 2400 leap days: 2475 multiples of 4, less 99 century years, plus 24
    // multiples of 400.
    EXPECT_EQ(dayIndex, 3'615'900);  // 9900 years of 365.2425 days on average
}

TEST(CivilTime, KeepsMillisecondsAndRoundsTheRest)
{
    const CivilMoment precise = civilFromJulianDay(julianDayFromCivil(2024, 2, 29, 12, 34, 56.789));
    EXPECT_EQ(precise.minute, 34);
    EXPECT_DOUBLE_EQ(precise.second, 56.789);

    // 59.9996 s rounds to 60.000 at millisecond precision. That carries through the minute, hour
    // and day, and because 2024 is a leap year it lands on 1 March.
    const CivilMoment carried = civilFromJulianDay(julianDayFromCivil(2024, 2, 29, 23, 59, 59.9996));
    EXPECT_EQ(carried.month, 3);
    EXPECT_EQ(carried.day, 1);
    EXPECT_EQ(carried.hour, 0);
    EXPECT_EQ(carried.second, 0.0);
}

// The expected second is a whole number here, compared against the double second of the result.
struct CarryCase {
    int year, month, day, hour, minute;
    double second;
    int expectedYear, expectedMonth, expectedDay, expectedHour, expectedMinute, expectedSecond;
};

// Each case is carried through a round trip. Month 0 of 2024 is December 2023, so month -11 is
// January 2023. Second -1 of 1 January falls at 23:59:59 of the day before.
constexpr CarryCase carryCases[] = {
    {2023, 13, 1, 0, 0, 0, 2024, 1, 1, 0, 0, 0},    // month 13: January of the next year
    {2024, 0, 15, 0, 0, 0, 2023, 12, 15, 0, 0, 0},  // month 0: December before
    {2024, -11, 1, 0, 0, 0, 2023, 1, 1, 0, 0, 0},
    {2024, 3, 0, 0, 0, 0, 2024, 2, 29, 0, 0, 0},    // day 0: last day of the month before
    {2023, 3, 0, 0, 0, 0, 2023, 2, 28, 0, 0, 0},
    {2023, 4, 31, 0, 0, 0, 2023, 5, 1, 0, 0, 0},    // 31 April
    {2024, 1, 1, 24, 0, 0, 2024, 1, 2, 0, 0, 0},    // hour 24
    {2024, 1, 1, 0, 0, -1, 2023, 12, 31, 23, 59, 59},
    {2024, 1, 1, 0, 90, 0, 2024, 1, 1, 1, 30, 0},
};

TEST(CivilTime, FieldsOutOfRangeCarryIntoTheLargerOnes)
{
    for (const CarryCase& c : carryCases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                        << c.minute << ":" << c.second);
        const CivilMoment m = civilFromJulianDay(julianDayFromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(m.year, c.expectedYear);
        EXPECT_EQ(m.month, c.expectedMonth);
        EXPECT_EQ(m.day, c.expectedDay);
        EXPECT_EQ(m.hour, c.expectedHour);
        EXPECT_EQ(m.minute, c.expectedMinute);
        EXPECT_EQ(m.second, c.expectedSecond);
    }
}

// Years far outside the calendar, a month count that pushes 32767 beyond it, and NaN or infinite
// seconds give NaN. Huge day, hour and minute counts in 2024 must still give a finite value.
TEST(CivilTime, YearsBeyondTheCalendarGiveNaN)
{
    EXPECT_TRUE(std::isnan(julianDayFromCivil(40000, 1, 1)));
    EXPECT_TRUE(std::isnan(julianDayFromCivil(INT_MIN, 1, 1)));
    EXPECT_TRUE(std::isnan(julianDayFromCivil(32767, INT_MAX, 1)));
    EXPECT_TRUE(std::isnan(julianDayFromCivil(2024, 1, 1, 0, 0, std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(julianDayFromCivil(2024, 1, 1, 0, 0, std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isfinite(julianDayFromCivil(2024, 1, INT_MAX, INT_MAX, INT_MAX, 0)));
}

TEST(CivilTime, MomentsBeyondTheCalendarAreClamped)
{
    // The earliest and latest moments the result can hold. NaN and hugely negative days clamp to
    // the first, and hugely positive days clamp to the last.
    const CivilMoment first{-32767, 1, 1, 0, 0, 0.0};
    const CivilMoment last{32767, 12, 31, 23, 59, 59.999};
    const auto expectMoment = [](const CivilMoment& got, const CivilMoment& expected) {
        EXPECT_EQ(got.year, expected.year);
        EXPECT_EQ(got.month, expected.month);
        EXPECT_EQ(got.day, expected.day);
        EXPECT_EQ(got.hour, expected.hour);
        EXPECT_EQ(got.minute, expected.minute);
        EXPECT_DOUBLE_EQ(got.second, expected.second);
    };
    expectMoment(civilFromJulianDay(std::numeric_limits<double>::quiet_NaN()), first);
    expectMoment(civilFromJulianDay(-1e300), first);
    expectMoment(civilFromJulianDay(-std::numeric_limits<double>::infinity()), first);
    expectMoment(civilFromJulianDay(1e300), last);
    expectMoment(civilFromJulianDay(std::numeric_limits<double>::infinity()), last);
}

}  // namespace
}  // namespace lunarcal
