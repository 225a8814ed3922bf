#include "remembered/icalendar_nesting.h"

#include <algorithm>
#include <strings.h>

namespace {

bool startsWithName(std::string_view line, std::string_view name)
{
    return line.size() >= name.size() && ::strncasecmp(line.data(), name.data(), name.size()) == 0;
}

} // namespace

std::size_t iCalendarNestingDepth(std::string_view text)
{
    std::size_t open = 0;
    std::size_t deepest = 0;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t lineEnd = text.find('\n', lineStart);
        const std::string_view line =
            text.substr(lineStart, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - lineStart);
        if (startsWithName(line, "BEGIN:"))
            deepest = std::max(deepest, ++open);
        else if (startsWithName(line, "END:") && open > 0)
            --open;
        if (lineEnd == std::string_view::npos)
            break;
        lineStart = lineEnd + 1;
    }
    return deepest;
}
