#include "engine/argument_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Quoting {
    std::string argument;
    std::string quoted;
};

TEST(QuotedArgument, ControlCharactersAreEscapedSoTheMessageStaysOneLine)
{
    const std::vector<Quoting> cases{
        {"2024-13", "'2024-13'"},
        {"a\nb", "'a\\nb'"},
        {"\t\r", "'\\t\\r'"},
        {"\x1b[31mred", "'\\x1b[31mred'"},
        {std::string("a\0b", 3), "'a\\x00b'"},
        {"\x7f", "'\\x7f'"},
        {"五月", "'五月'"},
        {"\xff\xfe.pdf", "'\xff\xfe.pdf'"},
        {"", "''"},
    };
    for (const Quoting& quoting : cases)
        EXPECT_EQ(quotedArgument(quoting.argument), quoting.quoted) << quoting.quoted;
}

} // namespace
