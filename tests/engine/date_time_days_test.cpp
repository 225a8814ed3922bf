#include <gtest/gtest.h>

#include "engine/date_time_days.h"
#include "engine/date_time_parts.h"

namespace {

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

} // namespace
