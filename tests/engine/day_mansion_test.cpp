#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "engine/date_time_parts.h"
#include "engine/day_mansion.h"

namespace {

struct MansionCase {
    std::int32_t year, month, day;
    std::int32_t entry;
    const char* name;
};

void PrintTo(const MansionCase& c, std::ostream* out) { *out << c.year << "-" << c.month << "-" << c.day; }

// 胃 (17) on 2000-01-01, one entry a day in both directions, 28 a cycle.
constexpr std::array mansionCases{
    MansionCase{2000, 1, 1, 17, "胃"},
    MansionCase{2000, 1, 2, 18, "昴"},
    MansionCase{2000, 1, 12, 28, "轸"},
    MansionCase{2000, 1, 13, 1, "角"},
    MansionCase{2000, 1, 29, 17, "胃"},
    MansionCase{1999, 12, 31, 16, "娄"},
    MansionCase{1999, 12, 20, 5, "心"},
    MansionCase{1999, 12, 4, 17, "胃"},
    MansionCase{2024, 2, 8, 1, "角"},      // 8799 days on, a Thursday
    MansionCase{100, 1, 1, 9, "牛"},        // 693960 days back: 28 divides 693952
    MansionCase{9999, 12, 31, 16, "娄"},    // 2921939 days on: 20 cycles of 400 years, less a day
};

class DayMansionOfDate : public ::testing::Test, public ::testing::WithParamInterface<MansionCase> {};

TEST_P(DayMansionOfDate, NamesTheMansionAndKeepsItsEntry)
{
    const MansionCase c = GetParam();
    const DayMansion mansion = dayMansion(c.year, c.month, c.day);
    EXPECT_EQ(mansion.name, c.name);
    EXPECT_EQ(mansion.mansionIndex, c.entry);
    EXPECT_EQ(mansionPositionOf(c.year, c.month, c.day), c.entry);
}

INSTANTIATE_TEST_SUITE_P(Almanac, DayMansionOfDate, ::testing::ValuesIn(mansionCases));

TEST(MansionPosition, RunsOnInBothDirectionsForEveryCount)
{
    struct Case {
        std::int32_t daysFromReference, entry;
    };
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    constexpr std::array cases{Case{0, 17},   Case{1, 18},   Case{11, 28},  Case{12, 1},   Case{28, 17},
                               Case{-1, 16},  Case{-12, 5},  Case{-16, 1},  Case{-17, 28}, Case{-28, 17},
                               Case{-29, 16}, Case{most, 4}, Case{least, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(mansionPosition(c.daysFromReference), c.entry) << c.daysFromReference;
    }
}

// Consecutive days take consecutive entries across the reference date, where
// the cycle once turned back on itself.
TEST(MansionPosition, ConsecutiveDaysAdvanceOneEntryAcrossTheReference)
{
    const DateTime first = makeDateTime(1999, 10, 1);
    std::int32_t previous = mansionPositionOf(1999, 10, 1);
    for (DateTime moment = first + 1; moment <= makeDateTime(2000, 3, 31); moment += 1) {
        const DateTimeParts date = partsOf(moment);
        const std::int32_t current = mansionPositionOf(date.year, date.month, date.day);
        EXPECT_EQ(current, previous % 28 + 1) << date.year << "-" << date.month << "-" << date.day;
        previous = current;
    }
}

// 28 days are four weeks, so over the whole range each mansion keeps the
// weekday it has on and after 2000-01-01 (a Saturday, 胃) and dates 28 days
// apart share their mansion.
TEST(MansionPosition, KeepsItsWeekdayAndRepeatsEvery28DaysOverTheWholeRange)
{
    constexpr std::int32_t saturday = 7;
    const DateTime last = makeDateTime(9999, 12, 31);
    for (DateTime moment = makeDateTime(100, 1, 1); moment <= last; moment += 1009) {
        const DateTimeParts date = partsOf(moment);
        const std::int32_t entry = mansionPositionOf(date.year, date.month, date.day);
        ASSERT_GE(entry, 1);
        ASSERT_LE(entry, 28);
        const std::int32_t weekdayShift = ((weekdayOf(moment) - saturday) % 7 + 7) % 7;
        EXPECT_EQ(((entry - 17) % 7 + 7) % 7, weekdayShift) << date.year << "-" << date.month << "-" << date.day;
        if (moment + 28 <= last) {
            const DateTimeParts later = partsOf(moment + 28);
            EXPECT_EQ(mansionPositionOf(later.year, later.month, later.day), entry);
        }
    }
}

TEST(MansionPosition, FieldsOutsideTheirRangesAreLimitedToARealDate)
{
    EXPECT_EQ(mansionPositionOf(99, 0, 0), 9);         // 0100-01-01
    EXPECT_EQ(mansionPositionOf(10000, 13, 40), 16);   // 9999-12-31
    EXPECT_EQ(mansionPositionOf(1999, 12, 32), 16);    // 1999-12-31
}

TEST(DayMansion, FifteenMansionsAreAuspicious)
{
    constexpr std::array<std::int32_t, 15> auspicious{2, 3, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21, 24, 26, 27};
    // 2000-01-13 is 角, entry 1; the next 27 days run through the cycle.
    for (std::int32_t entry = 1; entry <= 28; ++entry) {
        const bool listed = std::find(auspicious.begin(), auspicious.end(), entry) != auspicious.end();
        const DateTimeParts date = partsOf(makeDateTime(2000, 1, 13) + entry - 1);
        const DayMansion mansion = dayMansion(date.year, date.month, date.day);
        ASSERT_EQ(mansion.mansionIndex, entry);
        EXPECT_EQ(mansion.auspicious, listed) << entry;
    }
}

}  // namespace
