#include "engine/date_time_text.h"

#include <array>
#include <cstdio>

#include "engine/date_time_parts.h"

std::string dateTimeText(DateTime moment)
{
    const DateTimeParts parts = partsOf(moment);
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d %02d:%02d:%02d",
                  static_cast<int>(parts.year), static_cast<int>(parts.month),
                  static_cast<int>(parts.day), static_cast<int>(parts.hour),
                  static_cast<int>(parts.minute), static_cast<int>(parts.second));
    return buffer.data();
}

std::string_view weekdayNameOf(std::int32_t weekday)
{
    constexpr std::array<std::string_view, 7> names{"星期日", "星期一", "星期二", "星期三",
                                                    "星期四", "星期五", "星期六"};
    if (weekday < 1 || weekday > 7) {
        return {};
    }
    return names.at(static_cast<std::size_t>(weekday - 1));
}

std::string_view weekdayShortNameOf(std::int32_t weekday)
{
    constexpr std::size_t prefixBytes = std::string_view{"星期"}.size();
    const std::string_view name = weekdayNameOf(weekday);
    return name.empty() ? name : name.substr(prefixBytes);
}
