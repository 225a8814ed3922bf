#pragma once

// Reading UTF-8 text one character at a time.

#include <cstddef>
#include <string_view>

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t size; // in bytes
};

// The character starting at `at` (< text.size()). A malformed sequence (a
// stray or missing continuation byte, an overlong form, a surrogate, a code
// point past U+10FFFF) gives U+FFFD and one byte, so that a stray byte never
// swallows its neighbours.
DecodedCharacter decodeUtf8At(std::string_view text, std::size_t at);

// Whether the whole text is well-formed UTF-8.
bool isUtf8(std::string_view text);
