#include "engine/cell_text_choice.h"

namespace {

void replaceWhenSet(std::string& text, std::string_view stronger)
{
    if (!stronger.empty()) {
        text = stronger;
    }
}

} // namespace

std::string chooseCellText(const CellTextCandidates& candidates)
{
    std::string text = candidates.dayName;
    replaceWhenSet(text, candidates.gregorianFestival);
    replaceWhenSet(text, candidates.monthStart);
    replaceWhenSet(text, candidates.solarTerm);
    replaceWhenSet(text, candidates.lunarFestival);
    return text;
}

std::string monthStartText(std::string_view monthName, std::int32_t monthLength, bool isLeap)
{
    if (isLeap) {
        return "闰" + std::string{monthName} + "月";
    }
    return std::string{monthName} + (monthLength == 29 ? "月小" : "月大");
}
