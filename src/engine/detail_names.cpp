#include "engine/detail_names.h"

#include "engine/chinese_numerals.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/lunar_month_name.h"

#include <array>

namespace {

constexpr std::int32_t lastDayOfEarlyHalf = 15;

std::string_view digitNumeral(char digit)
{
    constexpr std::array<std::string_view, 10> numerals{"○",  "一", "二", "三", "四",
                                                        "五", "六", "七", "八", "九"};
    if (digit < '0' || digit > '9') {
        return {};
    }
    return numerals.at(static_cast<std::size_t>(digit - '0'));
}

std::string_view centuryNumerals(std::string_view yearText)
{
    const std::string_view century = yearText.substr(0, 2);
    if (century == "19") {
        return "一九";
    }
    if (century == "20") {
        return "二○";
    }
    return {};
}

// The numeral of the character at byte `index`, or nothing past the text.
std::string_view numeralAt(std::string_view yearText, std::size_t index)
{
    return index < yearText.size() ? digitNumeral(yearText[index]) : std::string_view{};
}

} // namespace

std::string_view doubleHourNameOf(std::int32_t hour)
{
    constexpr std::array<std::string_view, 12> names{"子时", "丑时", "寅时", "卯时", "辰时", "巳时",
                                                     "午时", "未时", "申时", "酉时", "戌时", "亥时"};
    if (hour < 0 || hour > 23) {
        return {};
    }
    // 23:00 opens the 子 hour of the next day, so the hours shift by one.
    return names.at(static_cast<std::size_t>((hour + 1) % 24 / 2));
}

std::string chineseYearNumerals(std::string_view yearText)
{
    std::string numerals(centuryNumerals(yearText));
    numerals += numeralAt(yearText, 2);
    numerals += numeralAt(yearText, 3);
    return numerals;
}

std::string lunarMonthLabelName(std::int32_t month)
{
    const std::string_view name = lunarMonthNameOf(month);
    return name.empty() ? chineseNumerals(month) : std::string(name);
}

std::string_view weekdayName(DateTime moment)
{
    return weekdayNameOf(weekdayOf(moment));
}

std::int32_t halfMonthTermNumber(std::int32_t month, std::int32_t day)
{
    const bool late = day > lastDayOfEarlyHalf;
    if (month == 1) {
        return late ? 24 : 23;
    }
    return late ? 2 * month - 2 : 2 * month - 3;
}
