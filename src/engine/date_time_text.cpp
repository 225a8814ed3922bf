#include "engine/date_time_text.h"

#include <array>
#include <cstdio>

#include "engine/date_time_parts.h"
#include "engine/number_text.h"
#include "engine/real_to_integer.h"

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

DateTime dateTimeFromText(std::string_view text)
{
    std::array<std::int32_t, 6> fields{};
    for (std::int32_t& field : fields) {
        const auto separator = text.find('/');
        field = truncateToInt32(numberFromText(text.substr(0, separator)));
        if (separator == std::string_view::npos) {
            break;
        }
        text.remove_prefix(separator + 1);
    }
    return makeDateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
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
