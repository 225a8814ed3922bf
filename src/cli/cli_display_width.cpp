#include "cli_display_width.h"

#include "cli_utf8.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// The wide (W) and fullwidth (F) blocks of Unicode's East Asian Width list
// that hold letters a calendar can show; sorted, not overlapping.
constexpr std::array<CodePointRange, 13> wideRanges{{
    {0x1100, 0x115F}, // Hangul Jamo initial consonants
    {0x2E80, 0x303E}, // CJK radicals, Kangxi radicals, CJK symbols and punctuation
    {0x3041, 0x33FF}, // kana, Bopomofo, Hangul compatibility Jamo, CJK compatibility
    {0x3400, 0x4DBF}, // CJK unified ideographs extension A
    {0x4E00, 0x9FFF}, // CJK unified ideographs
    {0xA000, 0xA4CF}, // Yi
    {0xAC00, 0xD7A3}, // Hangul syllables
    {0xF900, 0xFAFF}, // CJK compatibility ideographs
    {0xFE30, 0xFE4F}, // CJK compatibility forms
    {0xFF00, 0xFF60}, // fullwidth forms
    {0xFFE0, 0xFFE6}, // fullwidth signs
    {0x20000, 0x2FFFD}, // supplementary ideographic plane
    {0x30000, 0x3FFFD}, // tertiary ideographic plane
}};

bool isWide(char32_t codePoint)
{
    const auto after =
        std::upper_bound(wideRanges.begin(), wideRanges.end(), codePoint,
                         [](char32_t value, const CodePointRange& range) { return value < range.first; });
    return after != wideRanges.begin() && codePoint <= std::prev(after)->last;
}

} // namespace

std::int32_t displayWidth(std::string_view text)
{
    std::int32_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter character = decodeUtf8At(text, at);
        width += isWide(character.codePoint) ? 2 : 1;
        at += character.size;
    }
    return width;
}

std::string rightAligned(std::string_view text, std::int32_t width)
{
    const std::int32_t padding = std::max(0, width - displayWidth(text));
    std::string aligned(static_cast<std::size_t>(padding), ' ');
    aligned.append(text);
    return aligned;
}
