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

} // namespace
