#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts are held as UTF-8 but measured as the GBK byte strings they stand for:
// an ASCII character is one byte wide, every other character two. Parts taken
// by width never split a character: a character that does not fit wholly
// inside the requested bytes is left out.

std::int32_t gbkWidth(std::string_view text);

// The leading characters that fit into `width` bytes.
std::string gbkLeft(std::string_view text, std::int32_t width);

// The trailing characters that fit into `width` bytes.
std::string gbkRight(std::string_view text, std::int32_t width);

// The characters lying within bytes start .. start + width - 1, counted from 1;
// without a width, everything from `start` on. A start below 1 counts from 1.
std::string gbkMiddle(std::string_view text, std::int32_t start, std::int32_t width);
std::string gbkMiddle(std::string_view text, std::int32_t start);
