#include "engine/lunar_year_row.h"

#include <algorithm>

#include "engine/date_time_parts.h"
#include "engine/number_text.h"
#include "engine/real_to_integer.h"

namespace {

// The field at 1-based position `first`, `length` characters long.
std::int32_t rowField(std::string_view row, std::size_t first, std::size_t length)
{
    const std::size_t start = std::min(first - 1, row.size());
    return truncateToInt32(numberFromText(row.substr(start, length)));
}

} // namespace

DateTime rowNewYearDate(std::string_view row)
{
    return makeDateTime(rowField(row, 1, 4), rowField(row, 5, 2), rowField(row, 7, 2));
}

std::int32_t lunarMonthCode(std::string_view row, std::int32_t month)
{
    constexpr std::size_t codesStart = 8; // the code of month m is at position 8 + m
    if (month < 1 || month > 12 || row.size() < codesStart + static_cast<std::size_t>(month)) {
        return -1;
    }
    const char code = row[codesStart + static_cast<std::size_t>(month) - 1];
    return code >= '0' && code <= '9' ? code - '0' : -1;
}
