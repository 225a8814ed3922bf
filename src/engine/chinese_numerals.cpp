#include "engine/chinese_numerals.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 10> digitNames{"零", "一", "二", "三", "四",
                                                     "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 4> placeNames{"", "十", "百", "千"};
constexpr std::array<std::int64_t, 4> placeValues{1, 10, 100, 1000};

// A group of four digits, 1..9999. Zeros between digits are read as one 零;
// zeros at the end are silent.
std::string groupNumerals(std::int64_t group)
{
    std::string text;
    bool zeroPending = false;
    for (int place = 3; place >= 0; --place) {
        const auto digit = static_cast<std::size_t>(group / placeValues.at(place) % 10);
        if (digit == 0) {
            zeroPending = !text.empty();
            continue;
        }
        if (zeroPending) {
            text += digitNames[0];
            zeroPending = false;
        }
        text += digitNames.at(digit);
        text += placeNames.at(place);
    }
    return text;
}

std::string magnitudeNumerals(std::int64_t number)
{
    constexpr std::int64_t groupSize = 10000;
    struct Group {
        std::int64_t value;
        std::string_view name;
    };
    const std::array<Group, 3> groups{{{number / (groupSize * groupSize), "亿"},
                                       {number / groupSize % groupSize, "万"},
                                       {number % groupSize, ""}}};
    std::string text;
    bool zeroPending = false;
    for (const Group& group : groups) {
        if (group.value == 0) {
            zeroPending = !text.empty();
            continue;
        }
        // A lower group that does not fill its thousands is joined by a 零.
        if (!text.empty() && (zeroPending || group.value < 1000)) {
            text += digitNames[0];
        }
        zeroPending = false;
        text += groupNumerals(group.value);
        text += group.name;
    }
    // 10..19 and 十万 are said without the leading 一.
    constexpr std::string_view oneTen = "一十";
    if (text.starts_with(oneTen)) {
        text.erase(0, digitNames[1].size());
    }
    return text;
}

} // namespace

std::string chineseNumerals(std::int32_t number)
{
    if (number == 0) {
        return std::string(digitNames[0]);
    }
    const auto wide = static_cast<std::int64_t>(number);
    return wide < 0 ? "负" + magnitudeNumerals(-wide) : magnitudeNumerals(wide);
}
