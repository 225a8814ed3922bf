#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/date_range.h"
#include "engine/date_time_parts.h"

namespace {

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
