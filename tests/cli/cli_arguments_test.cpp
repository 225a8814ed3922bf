#include "cli_arguments.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadNumber, AcceptsPlainDigitsOnly)
{
    EXPECT_EQ(readNumber("2024"), std::optional<std::int32_t>{2024});
    EXPECT_EQ(readNumber("007"), std::optional<std::int32_t>{7});
    EXPECT_EQ(readNumber("999999999"), std::optional<std::int32_t>{999999999});
    for (const char* bad : {"", "-1", "+1", "1.5", "12a", " 12", "1e3", "1234567890"}) {
        EXPECT_FALSE(readNumber(bad).has_value()) << bad;
    }
}

struct DateCase {
    const char* text;
    bool valid;
    lunarcal::CivilDate date;
};

void PrintTo(const DateCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ReadDateCases : public testing::TestWithParam<DateCase> {};

TEST_P(ReadDateCases, Reads)
{
    const DateCase c = GetParam();
    const auto date = readDate(c.text);
    ASSERT_EQ(date.has_value(), c.valid) << c.text;
    if (c.valid) {
        EXPECT_EQ(*date, c.date) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ReadDateCases,
    testing::Values(DateCase{"2024-02-29", true, {2024, 2, 29}}, DateCase{"0100-01-01", true, {100, 1, 1}},
                    DateCase{"2024-2-9", true, {2024, 2, 9}}, DateCase{"9999-12-31", true, {9999, 12, 31}},
                    DateCase{"2023-02-29", false, {}}, DateCase{"1900-02-29", false, {}},
                    DateCase{"2024-04-31", false, {}}, DateCase{"2024-13-01", false, {}},
                    DateCase{"2024-00-10", false, {}}, DateCase{"2024-01-00", false, {}},
                    DateCase{"2024-01", false, {}}, DateCase{"2024-01-01-01", false, {}},
                    DateCase{"20240101", false, {}}, DateCase{"10000-01-01", false, {}},
                    DateCase{"2024-001-01", false, {}}, DateCase{"2024--01", false, {}}, DateCase{"", false, {}}));

TEST(ReadYearMonth, NeedsAMonthOneToTwelve)
{
    const auto month = readYearMonth("2024-02");
    ASSERT_TRUE(month.has_value());
    EXPECT_EQ(month->year, 2024);
    EXPECT_EQ(month->month, 2);
    for (const char* bad : {"2024-13", "2024-0", "2024", "2024-02-01", "24-2x"}) {
        EXPECT_FALSE(readYearMonth(bad).has_value()) << bad;
    }
}

TEST(ReadDateTime, ReadsSecondsOrNone)
{
    const auto full = readDateTime("2000-01-01 23:59:58");
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->date, (lunarcal::CivilDate{2000, 1, 1}));
    EXPECT_EQ(full->hour, 23);
    EXPECT_EQ(full->minute, 59);
    EXPECT_EQ(full->second, 58);

    const auto noSeconds = readDateTime("2000-01-01 07:05");
    ASSERT_TRUE(noSeconds.has_value());
    EXPECT_EQ(noSeconds->second, 0);

    for (const char* bad : {"2000-01-01", "2000-01-01 24:00:00", "2000-01-01 12:60:00", "2000-01-01 12:00:60",
                            "2000-01-01T12:00:00", "2000-01-01 12", "2000-02-30 12:00:00", "2000-01-01 1:2:3:4"}) {
        EXPECT_FALSE(readDateTime(bad).has_value()) << bad;
    }
}

}  // namespace
