#include <gtest/gtest.h>

#include <limits>

#include "engine/number_text.h"
#include "engine/real_to_integer.h"

namespace {

TEST(NumberText, NumberFromDecimalText)
{
    struct Case {
        const char* text;
        double number;
    };
    const Case cases[] = {
        {"12", 12},      {"2009", 2009},  {"007", 7},    {" 2.5 ", 2.5}, {"-3", -3},
        {"+4", 4},       {".5", 0.5},     {"1e3", 1000}, {"0", 0},       {"", 0},
        {"   ", 0},      {"abc", 0},      {"12abc", 0},  {"1 2", 0},     {"+-1", 0},
        {"--1", 0},      {"0x10", 0},     {"inf", 0},    {"nan", 0},     {"1e999", 0},
        {"十二", 0},     {"+", 0},        {"-", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberFromText(c.text), c.number) << '"' << c.text << '"';
    }
}

TEST(NumberText, DecimalTextFromNumber)
{
    struct Case {
        double number;
        const char* text;
    };
    const Case cases[] = {
        {5, "5"}, {2009, "2009"}, {2.5, "2.5"}, {-3, "-3"}, {0.1, "0.1"}, {0, "0"}, {-0.0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textFromNumber(c.number), c.text) << c.number;
    }
}

TEST(NumberText, TextOfANumberReadsBackAsTheSameNumber)
{
    for (const double number : {1.0 / 3, -2.0 / 7, 36526.5, 1e-9, 123456789.125, 0.1 + 0.2}) {
        EXPECT_EQ(numberFromText(textFromNumber(number)), number) << number;
    }
}

TEST(RealToInteger, TruncatesTowardZeroAndSaturates)
{
    using Limits = std::numeric_limits<std::int32_t>;
    struct Case {
        double real;
        std::int32_t integer;
    };
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.9999999, 0},
        {-0.5, 0},
        {2147483647.9, Limits::max()},
        {1e20, Limits::max()},
        {-1e20, Limits::min()},
        {std::numeric_limits<double>::infinity(), Limits::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(truncateToInt32(c.real), c.integer) << c.real;
    }
}

} // namespace
