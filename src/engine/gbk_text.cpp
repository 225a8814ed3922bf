#include "engine/gbk_text.h"

#include <algorithm>
#include <limits>

namespace {

bool isContinuationByte(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

// Bytes of the UTF-8 character starting at `at`. A malformed sequence counts
// as the bytes it really has, so a stray byte never swallows its neighbours.
std::size_t characterSize(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t expected = 1; // ASCII, a stray continuation byte or an invalid lead
    if (lead >= 0xC0U && lead < 0xE0U) {
        expected = 2;
    } else if (lead >= 0xE0U && lead < 0xF0U) {
        expected = 3;
    } else if (lead >= 0xF0U && lead < 0xF8U) {
        expected = 4;
    }
    std::size_t size = 1;
    while (size < expected && at + size < text.size()
           && isContinuationByte(static_cast<unsigned char>(text[at + size]))) {
        ++size;
    }
    return size;
}

std::int32_t characterWidth(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]) < 0x80U ? 1 : 2;
}

} // namespace

std::int32_t gbkWidth(std::string_view text)
{
    std::int32_t width = 0;
    for (std::size_t at = 0; at < text.size(); at += characterSize(text, at)) {
        width += characterWidth(text, at);
    }
    return width;
}

std::string gbkLeft(std::string_view text, std::int32_t width)
{
    return gbkMiddle(text, 1, width);
}

std::string gbkRight(std::string_view text, std::int32_t width)
{
    const std::int64_t total = gbkWidth(text);
    const std::int64_t start = total - std::max<std::int64_t>(width, 0) + 1;
    return gbkMiddle(text, static_cast<std::int32_t>(std::max<std::int64_t>(start, 1)));
}

std::string gbkMiddle(std::string_view text, std::int32_t start, std::int32_t width)
{
    const std::int64_t first = std::max(start, 1);
    const std::int64_t last = first + static_cast<std::int64_t>(width) - 1;
    std::string part;
    std::int64_t position = 1; // byte position of the current character
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = characterSize(text, at);
        const std::int32_t characterBytes = characterWidth(text, at);
        if (position >= first && position + characterBytes - 1 <= last) {
            part.append(text.substr(at, size));
        }
        position += characterBytes;
        at += size;
    }
    return part;
}

std::string gbkMiddle(std::string_view text, std::int32_t start)
{
    return gbkMiddle(text, start, std::numeric_limits<std::int32_t>::max());
}
