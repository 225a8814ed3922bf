#include "engine/current_date_time.h"
#include "engine/date_time_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct ClockReading {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    const char* moment;
};

std::tm localTime(const ClockReading& reading)
{
    std::tm local{};
    local.tm_year = reading.year - 1900;
    local.tm_mon = reading.month - 1;
    local.tm_mday = reading.day;
    local.tm_hour = reading.hour;
    local.tm_min = reading.minute;
    return local;
}

TEST(DateTimeOfLocalTime, AClockOutsideTheYears100To9999ReadsAsTheNearestEndAsAWhole)
{
    const std::vector<ClockReading> readings{
        {99, 12, 31, 23, 59, "0100-01-01 00:00:00"},
        {-4000, 6, 15, 12, 0, "0100-01-01 00:00:00"},
        {100, 1, 1, 0, 0, "0100-01-01 00:00:00"},
        {100, 12, 31, 12, 30, "0100-12-31 12:30:00"},
        {2024, 2, 10, 8, 5, "2024-02-10 08:05:00"},
        {9999, 12, 31, 23, 59, "9999-12-31 23:59:00"},
        {10000, 1, 1, 0, 0, "9999-12-31 23:59:00"},
        {10000, 6, 15, 12, 0, "9999-12-31 23:59:00"},
    };
    for (const ClockReading& reading : readings)
        EXPECT_EQ(dateTimeText(dateTimeOfLocalTime(localTime(reading))), reading.moment) << reading.year;
}

TEST(DateTimeOfLocalTime, TheLargestYearATimeCanHoldIsTheLastMoment)
{
    std::tm local{};
    local.tm_year = INT_MAX;
    EXPECT_EQ(dateTimeText(dateTimeOfLocalTime(local)), "9999-12-31 23:59:00");
}

} // namespace
