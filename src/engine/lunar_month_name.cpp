#include "engine/lunar_month_name.h"

#include <array>

std::string_view lunarMonthNameOf(std::int32_t month)
{
    constexpr std::array<std::string_view, 12> names{"正", "二", "三", "四", "五", "六",
                                                     "七", "八", "九", "十", "冬", "腊"};
    if (month < 1 || month > 12) {
        return {};
    }
    return names.at(static_cast<std::size_t>(month - 1));
}
