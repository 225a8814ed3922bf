#include "cli_display_width.h"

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

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t size;
};

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0U) == 0x80U;
}

// The character starting at `at`. A malformed sequence gives U+FFFD and one
// byte, so that a stray byte never swallows its neighbours.
DecodedCharacter decodeAt(std::string_view text, std::size_t at)
{
    constexpr DecodedCharacter malformed{0xFFFD, 1};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80U) {
        return {lead, 1};
    }
    std::size_t size = 0;
    char32_t codePoint = 0;
    if (lead >= 0xC2U && lead < 0xE0U) {
        size = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0U && lead < 0xF0U) {
        size = 3;
        codePoint = lead & 0x0FU;
    } else if (lead >= 0xF0U && lead < 0xF5U) {
        size = 4;
        codePoint = lead & 0x07U;
    } else {
        return malformed;
    }
    if (at + size > text.size()) {
        return malformed;
    }
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuationByte(byte)) {
            return malformed;
        }
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    return {codePoint, size};
}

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
        const DecodedCharacter character = decodeAt(text, at);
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
