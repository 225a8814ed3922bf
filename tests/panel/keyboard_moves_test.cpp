#include "engine/date_time_parts.h"
#include "panel/keyboard_moves.h"

#include <QtCore/qnamespace.h>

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
        int key;
        DateTime from;
        const char* to;
    };
    const Case cases[] = {
        {Qt::Key_Right, makeDateTime(2026, 12, 31, 15, 30), "2027-1-1"},
        {Qt::Key_Left, makeDateTime(2024, 3, 1), "2024-2-29"},
        {Qt::Key_Up, makeDateTime(2026, 12, 5), "2026-11-28"},
        {Qt::Key_Down, makeDateTime(2026, 12, 28), "2027-1-4"},
        {Qt::Key_PageDown, makeDateTime(2024, 1, 31), "2024-2-29"},
        {Qt::Key_PageUp, makeDateTime(2025, 3, 31), "2025-2-28"},
        {Qt::Key_PageUp, makeDateTime(2025, 1, 15), "2024-12-15"},
        {Qt::Key_Home, makeDateTime(1999, 5, 5), "2026-12-12"},
        // At the ends of the calendar a step stays where it is.
        {Qt::Key_Left, makeDateTime(100, 1, 1), "100-1-1"},
        {Qt::Key_PageUp, makeDateTime(100, 1, 20), "100-1-20"},
        {Qt::Key_Down, makeDateTime(9999, 12, 30), "9999-12-31"},
        {Qt::Key_PageDown, makeDateTime(9999, 12, 30), "9999-12-30"},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> moved = dayAfterKey(c.key, c.from, today);
        ASSERT_TRUE(moved) << c.to;
        EXPECT_EQ(dateOf(*moved), c.to);
        EXPECT_EQ(hourOf(*moved), 0) << c.to;
    }
}

TEST(DayAfterKey, OtherKeysMoveNothing)
{
    for (const int key : {int(Qt::Key_A), int(Qt::Key_Return), int(Qt::Key_End), int(Qt::Key_5)})
        EXPECT_FALSE(dayAfterKey(key, makeDateTime(2026, 1, 1), makeDateTime(2026, 1, 1)));
}

} // namespace
