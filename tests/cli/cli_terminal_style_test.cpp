#include "cli_terminal_style.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourWanted, OnlyOnATerminalWithoutNoColor)
{
    EXPECT_TRUE(colourWanted(true, nullptr));
    EXPECT_TRUE(colourWanted(true, "")); // NO_COLOR counts only with a value
    EXPECT_FALSE(colourWanted(true, "1"));
    EXPECT_FALSE(colourWanted(true, "0")); // any value, even one that reads as "no"
    EXPECT_FALSE(colourWanted(false, nullptr));
    EXPECT_FALSE(colourWanted(false, "1"));
}

TEST(Styled, WrapsTheTextInOneSequenceAndAReset)
{
    EXPECT_EQ(styled("日", {TextColour::red, false}), "\x1b[31m日\x1b[0m");
    EXPECT_EQ(styled("六", {TextColour::blue, false}), "\x1b[34m六\x1b[0m");
    EXPECT_EQ(styled("12", {TextColour::normal, true}), "\x1b[7m12\x1b[0m");
    EXPECT_EQ(styled("13", {TextColour::red, true}), "\x1b[31;7m13\x1b[0m");
    EXPECT_EQ(styled("初一", {}), "初一");
}

} // namespace
