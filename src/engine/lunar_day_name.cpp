#include "engine/lunar_day_name.h"

#include "engine/chinese_numerals.h"
#include "engine/gbk_text.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t daysOfLongestMonth = 30;

const std::array<std::string, daysOfLongestMonth>& dayNames()
{
    static const std::array<std::string, daysOfLongestMonth> names = [] {
        std::array<std::string, daysOfLongestMonth> made;
        for (std::size_t at = 0; at < made.size(); ++at) {
            made.at(at) = lunarDayName(static_cast<std::int32_t>(at) + 1);
        }
        return made;
    }();
    return names;
}

} // namespace

std::string lunarDayName(std::int32_t day)
{
    const std::string numeral = chineseNumerals(day);
    const std::string lastCharacter = gbkRight(numeral, 2);
    if (day >= 21 && day <= 29) {
        return "廿" + lastCharacter;
    }
    if (day >= 11 && day <= 19) {
        return "十" + lastCharacter;
    }
    if (day >= 1 && day <= 10) {
        return "初" + lastCharacter;
    }
    return numeral;
}

bool isSpecialLunarText(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    // By the names themselves rather than their first characters: 二十 and
    // 二月二 begin alike, and only one of them is a day name.
    return std::ranges::find(dayNames(), text) == dayNames().end();
}
