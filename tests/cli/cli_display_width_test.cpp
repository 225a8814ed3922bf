#include "cli_display_width.h"

#include <gtest/gtest.h>

namespace {

struct WidthCase {
    const char* text;
    std::int32_t columns;
};

void PrintTo(const WidthCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class DisplayWidthCases : public testing::TestWithParam<WidthCase> { };

TEST_P(DisplayWidthCases, CountsColumnsNotBytes)
{
    EXPECT_EQ(displayWidth(GetParam().text), GetParam().columns);
}

INSTANTIATE_TEST_SUITE_P(Texts, DisplayWidthCases,
                         testing::Values(WidthCase{"", 0}, WidthCase{"31", 2}, WidthCase{"初一", 4},
                                         WidthCase{"元宵节", 6}, WidthCase{"2026年12月", 10},
                                         WidthCase{"°é", 2}, // two-byte letters outside East Asia are narrow
                                         WidthCase{"（马）", 6}, // fullwidth parentheses
                                         WidthCase{"ｶ", 1}, // halfwidth katakana stays narrow
                                         WidthCase{"かな한글", 8}, // kana and Hangul syllables
                                         WidthCase{"𠀀", 2}, // an ideograph beyond the basic plane
                                         WidthCase{"\xe4\xb8", 2}, // a cut-off character: two stray bytes
                                         WidthCase{"a\xff"
                                                   "b",
                                                   3}, // an invalid byte between letters
                                         WidthCase{"\x80\xe4\xb8\x80",
                                                   3})); // a stray continuation byte, then 一

TEST(RightAligned, PadsToTheColumnsAndLeavesWiderTextsWhole)
{
    EXPECT_EQ(rightAligned("初一", 6), "  初一");
    EXPECT_EQ(rightAligned("7", 6), "     7");
    EXPECT_EQ(rightAligned("元宵节", 6), "元宵节");
    EXPECT_EQ(rightAligned("元宵节", 4), "元宵节");
    EXPECT_EQ(rightAligned("", 3), "   ");
}

} // namespace
