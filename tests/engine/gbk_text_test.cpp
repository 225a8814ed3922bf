#include <gtest/gtest.h>

#include <string>

#include "engine/gbk_text.h"

namespace {

TEST(GbkText, WidthCountsAsciiOnceAndOtherCharactersTwice)
{
    struct Case {
        std::string text;
        std::int32_t width;
    };
    const Case cases[] = {
        {"", 0},       {"abc", 3},      {"中文", 4},        {"a中b", 4},
        {"宜 ", 3},    {"\r\n", 2},     {"三月大", 6},      {"○", 2},
        {"，", 2},     {"\xF0\x9F\x98\x80", 2}, // one character outside the BMP
        {"\xE4" "a", 3},                        // a lead byte without its continuation
        {"\x80\x80", 4},                        // stray continuation bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gbkWidth(c.text), c.width) << c.text;
    }
}

struct PartCase {
    std::string text;
    std::int32_t width;
    std::string part;
};

TEST(GbkText, LeftPartNeverSplitsACharacter)
{
    const PartCase cases[] = {
        {"中文", 2, "中"},  {"中文", 3, "中"}, {"中文", 4, "中文"}, {"中文", 9, "中文"},
        {"a中", 2, "a"},    {"中", 1, ""},     {"abc", 0, ""},      {"abc", -1, ""},
        {"初一", 2, "初"},
    };
    for (const PartCase& c : cases) {
        EXPECT_EQ(gbkLeft(c.text, c.width), c.part) << c.text << " " << c.width;
    }
}

TEST(GbkText, RightPartNeverSplitsACharacter)
{
    const PartCase cases[] = {
        {"中文", 2, "文"},  {"中文", 3, "文"},   {"中文", 4, "中文"}, {"中文", 9, "中文"},
        {"a中b", 3, "中b"}, {"a中b", 2, "b"},    {"中", 1, ""},       {"abc", 0, ""},
        {"abc", -4, ""},    {"甲子", 2, "子"},
    };
    for (const PartCase& c : cases) {
        EXPECT_EQ(gbkRight(c.text, c.width), c.part) << c.text << " " << c.width;
    }
}

TEST(GbkText, MiddlePartKeepsOnlyWholeCharactersInsideTheBytes)
{
    struct Case {
        std::string text;
        std::int32_t start;
        std::int32_t width;
        std::string part;
    };
    const Case cases[] = {
        {"a中文b", 2, 2, "中"},   {"a中文b", 2, 4, "中文"}, {"a中文b", 3, 2, ""},
        {"a中文b", 3, 3, "文"},   {"a中文b", 1, 1, "a"},    {"a中文b", 6, 1, "b"},
        {"a中文b", 7, 5, ""},     {"a中文b", 0, 3, "a中"},  {"a中文b", -5, 3, "a中"},
        {"a中文b", 2, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gbkMiddle(c.text, c.start, c.width), c.part) << c.text << " " << c.start << " " << c.width;
    }
    EXPECT_EQ(gbkMiddle("a中文b", 4), "文b");
    EXPECT_EQ(gbkMiddle("a中文b", 3), "文b");
}

TEST(GbkText, PartsOfMalformedTextKeepItsBytes)
{
    const std::string text = "\xE4" "a中";
    EXPECT_EQ(gbkLeft(text, 2), "\xE4");
    EXPECT_EQ(gbkLeft(text, 3), "\xE4" "a");
    EXPECT_EQ(gbkRight(text, 3), "a中");
}

} // namespace
