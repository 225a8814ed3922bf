#include "cli_utf8.h"

namespace {

constexpr DecodedCharacter malformed{0xFFFD, 1};

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0U) == 0x80U;
}

// The smallest code point that needs a sequence of `size` bytes.
char32_t smallestOfSize(std::size_t size)
{
    return size == 2 ? 0x80 : size == 3 ? 0x800 : 0x10000;
}

bool isScalarValue(char32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

} // namespace

DecodedCharacter decodeUtf8At(std::string_view text, std::size_t at)
{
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
    if (codePoint < smallestOfSize(size) || !isScalarValue(codePoint)) {
        return malformed;
    }
    return {codePoint, size};
}

bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter character = decodeUtf8At(text, at);
        // U+FFFD itself is three bytes; a malformed byte stands for it as one.
        if (character.codePoint == malformed.codePoint && character.size == malformed.size) {
            return false;
        }
        at += character.size;
    }
    return true;
}
