#include "engine/lunar_day_name.h"

#include "engine/chinese_numerals.h"
#include "engine/gbk_text.h"

std::string lunarDayName(std::int32_t day)
{
    const std::string numeral = chineseNumerals(day);
    const std::string lastCharacter = gbkRight(numeral, 2);
    if (day >= 20 && day <= 29) {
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
    const std::string first = gbkLeft(text, 2);
    const bool monthStartLength = gbkWidth(text) == 6;
    if (first == "十" || first == "三") {
        return monthStartLength;
    }
    return first != "初" && first != "廿";
}
