#include <gtest/gtest.h>

#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"

namespace {

TEST(DateTimeText, FieldsAreZeroPaddedWithAFourDigitYear)
{
    struct Case {
        DateTime moment;
        const char* text;
    };
    const Case cases[] = {
        {makeDateTime(2024, 2, 10, 10, 30, 0), "2024-02-10 10:30:00"},
        {makeDateTime(100, 1, 1), "0100-01-01 00:00:00"},
        {makeDateTime(999, 9, 9, 9, 9, 9), "0999-09-09 09:09:09"},
        {makeDateTime(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59"},
        {-1.25, "1899-12-29 06:00:00"},
        {makeDateTime(2024, 3, 1, 12), "2024-03-01 12:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dateTimeText(c.moment), c.text);
    }
}

TEST(DateTimeText, FromYearMonthDayHourMinuteText)
{
    struct Case {
        const char* text;
        DateTimeParts parts;
    };
    const Case cases[] = {
        {"2024/2/10/10/30", {2024, 2, 10, 10, 30, 0}},
        {"2024/02/10/10/30/15", {2024, 2, 10, 10, 30, 15}},
        {"1881/1/30/0/0", {1881, 1, 30, 0, 0, 0}},
        {"1899/12/29/6/0", {1899, 12, 29, 6, 0, 0}},
        // Fields outside their range are limited before the date is formed.
        {"2023/4/31/24/60", {2023, 4, 30, 23, 59, 0}},
        {"2023/2/29/0/0", {2023, 2, 28, 0, 0, 0}},
        {"99/1/1/0/0", {100, 1, 1, 0, 0, 0}},
        // Reals are truncated, unreadable or missing fields count 0.
        {"2024.9/3.9/4.9/5.9/6.9", {2024, 3, 4, 5, 6, 0}},
        {"2024/x/5/7/8", {2024, 1, 5, 7, 8, 0}},
        {"2024/6", {2024, 6, 1, 0, 0, 0}},
        {"", {100, 1, 1, 0, 0, 0}},
        {"1e12/1/1/0/0", {9999, 1, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(partsOf(dateTimeFromText(c.text)), c.parts) << c.text;
    }
}

TEST(DateTimeText, TextOfEveryHourRoundTripsThroughTheFieldText)
{
    for (const DateTime day : {-6908.0, 0.0, 45000.0}) {
        for (std::int32_t minuteOfDay = 0; minuteOfDay < 24 * 60; minuteOfDay += 7) {
            const DateTimeParts p = partsOf(day);
            const DateTime moment = makeDateTime(p.year, p.month, p.day, minuteOfDay / 60, minuteOfDay % 60);
            const std::string fields = std::to_string(p.year) + "/" + std::to_string(p.month) + "/"
                                       + std::to_string(p.day) + "/" + std::to_string(minuteOfDay / 60)
                                       + "/" + std::to_string(minuteOfDay % 60);
            ASSERT_EQ(dateTimeText(dateTimeFromText(fields)), dateTimeText(moment)) << fields;
        }
    }
}

} // namespace
