#include "data/official_days_name.h"

#include "engine/line_text.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

std::string codePointText(char32_t point)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "U+%04X", static_cast<std::uint32_t>(point));
    return text.data();
}

} // namespace

std::optional<std::string> holidayNameProblem(std::string_view name)
{
    const std::optional<LineTextProblem> problem = lineTextProblem(name);
    if (!problem) {
        return std::nullopt;
    }
    if (problem->fault == LineTextFault::notUtf8) {
        return "the holiday's name is not UTF-8 text";
    }
    return "the holiday's name holds the control character " + codePointText(problem->point);
}
