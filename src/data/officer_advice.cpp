#include "data/officer_advice.h"

namespace {

constexpr std::string_view suitsMark = "宜";
constexpr std::string_view avoidsMark = "忌";
constexpr std::string_view itemSeparator = "、";
constexpr std::string_view blanks = " \t\r\n";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void addItems(std::vector<std::string>& list, std::string_view items)
{
    while (true) {
        const std::size_t separator = items.find(itemSeparator);
        const std::string_view item = trimmed(items.substr(0, separator));
        if (!item.empty()) {
            list.emplace_back(item);
        }
        if (separator == std::string_view::npos) {
            return;
        }
        items.remove_prefix(separator + itemSeparator.size());
    }
}

void addLine(OfficerAdvice& advice, std::string_view line)
{
    if (line.starts_with(suitsMark)) {
        addItems(advice.suits, line.substr(suitsMark.size()));
    } else if (line.starts_with(avoidsMark)) {
        addItems(advice.avoids, line.substr(avoidsMark.size()));
    }
}

} // namespace

OfficerAdvice officerAdviceOf(std::string_view text)
{
    OfficerAdvice advice;
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        addLine(advice, trimmed(text.substr(0, lineEnd)));
        if (lineEnd == std::string_view::npos) {
            break;
        }
        text.remove_prefix(lineEnd + 1);
    }
    return advice;
}
