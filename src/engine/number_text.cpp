#include "engine/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

std::string_view trimmedSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

double numberFromText(std::string_view text)
{
    text = trimmedSpaces(text);
    // from_chars takes a leading '-' but not '+'; "+-1" must stay unreadable.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

std::string textFromNumber(double value)
{
    if (value == 0) {
        return "0"; // also for -0, which would otherwise read "-0"
    }
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc{}) {
        return "0";
    }
    return std::string(buffer.data(), end);
}
