#include "engine/date_time_parts.h"
#include "model/month_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string dateOf(DateTime moment)
{
    const DateTimeParts parts = partsOf(moment);
    return std::to_string(parts.year) + "-" + std::to_string(parts.month) + "-" + std::to_string(parts.day);
}

TEST(DayAfterKey, MovesByDaysWeeksAndMonthsAndGoesHome)
{
    const DateTime today = makeDateTime(2026, 12, 12, 3, 7);
    struct Case {
        MonthKey key;
        DateTime from;
        const char* to;
    };
    const Case cases[] = {
        {MonthKey::Right, makeDateTime(2026, 12, 31, 15, 30), "2027-1-1"},
        {MonthKey::Left, makeDateTime(2024, 3, 1), "2024-2-29"},
        {MonthKey::Up, makeDateTime(2026, 12, 5), "2026-11-28"},
        {MonthKey::Down, makeDateTime(2026, 12, 28), "2027-1-4"},
        {MonthKey::PageDown, makeDateTime(2024, 1, 31), "2024-2-29"},
        {MonthKey::PageUp, makeDateTime(2025, 3, 31), "2025-2-28"},
        {MonthKey::PageUp, makeDateTime(2025, 1, 15), "2024-12-15"},
        {MonthKey::Home, makeDateTime(1999, 5, 5), "2026-12-12"},
        // At the ends of the calendar a step stays where it is.
        {MonthKey::Left, makeDateTime(100, 1, 1), "100-1-1"},
        {MonthKey::PageUp, makeDateTime(100, 1, 20), "100-1-20"},
        {MonthKey::Down, makeDateTime(9999, 12, 30), "9999-12-31"},
        {MonthKey::PageDown, makeDateTime(9999, 12, 30), "9999-12-30"},
    };
    for (const Case& c : cases) {
        const DateTime moved = dayAfterKey(c.key, c.from, today);
        EXPECT_EQ(dateOf(moved), c.to);
        EXPECT_EQ(hourOf(moved), 0) << c.to;
    }
}

} // namespace
