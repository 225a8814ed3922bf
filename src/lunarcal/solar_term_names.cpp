/*
 * Maps a term number 1..24 to its name from a fixed table, 立春 first. Numbers outside that range
 * give an empty string.
 */
#include "lunarcal/solar_term_names.h"

#include <array>
#include <string_view>

namespace lunarcal {

namespace {

constexpr std::array<std::string_view, solarTermCount> names{
    "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至", "小暑", "大暑",
    "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

}  // namespace

std::string solarTermNameOf(std::int32_t n)
{
    if (n < 1 || n > solarTermCount) {
        return {};
    }
    return std::string{names[static_cast<std::size_t>(n - 1)]};
}

}  // namespace lunarcal
