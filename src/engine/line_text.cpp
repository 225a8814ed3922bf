#include "engine/line_text.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// The length of the UTF-8 sequence that `lead` begins; 0 for a byte that
// begins none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point at `at` and its length in bytes; length 0 when the bytes
// there are no well-formed UTF-8 (overlong forms, surrogates and values past
// U+10FFFF included).
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || at + length > text.size())
        return {0, 0};
    constexpr std::array<unsigned char, 5> leadMasks{0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = lead & leadMasks[length];
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<unsigned char>(text[at + next]);
        if ((byte & 0xC0) != 0x80)
            return {0, 0};
        point = (point << 6) | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {0, 0};
    return {point, length};
}

// C0 and C1 controls, DEL, and the line and paragraph separators that would
// break a listing's line as a newline does.
bool isControl(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

} // namespace

std::optional<LineTextProblem> lineTextProblem(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto [point, length] = codePointAt(text, at);
        if (length == 0)
            return LineTextProblem{LineTextFault::notUtf8, 0};
        if (isControl(point))
            return LineTextProblem{LineTextFault::control, point};
        at += length;
    }
    return std::nullopt;
}
