#include "engine/lunar_year_row.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/date_time_parts.h"
#include "engine/number_text.h"
#include "engine/real_to_integer.h"

namespace {

constexpr std::size_t dateLength = 8;
constexpr std::size_t monthsPerRow = 12;

// What a code digit says of its month and of the leap month after it (a leap
// length of 0: none follows).
struct MonthCode {
    char digit;
    std::int32_t length;
    std::int32_t leapLength;
};

constexpr std::array<MonthCode, 6> monthCodes{{
    {'0', 29, 0}, {'1', 30, 0}, {'4', 29, 29}, {'5', 29, 30}, {'8', 30, 29}, {'9', 30, 30},
}};

// The field at 1-based position `first`, `length` characters long.
std::int32_t rowField(std::string_view row, std::size_t first, std::size_t length)
{
    const std::size_t start = std::min(first - 1, row.size());
    return truncateToInt32(numberFromText(row.substr(start, length)));
}

// The code of a regular month of `length` days followed by a leap month of
// `leapLength` days (0: none); no code when the format has none for it.
const MonthCode* codeFor(std::int32_t length, std::int32_t leapLength)
{
    const auto found = std::find_if(monthCodes.begin(), monthCodes.end(), [&](const MonthCode& code) {
        return code.length == length && code.leapLength == leapLength;
    });
    return found == monthCodes.end() ? nullptr : &*found;
}

// "YYYYMMDD"; empty for a year of more than four digits.
std::string dateDigits(DateTime day)
{
    const DateTimeParts parts = partsOf(day);
    char text[16];
    const int written = std::snprintf(text, sizeof text, "%04d%02d%02d", parts.year, parts.month, parts.day);
    return written == static_cast<int>(dateLength) ? std::string{text} : std::string{};
}

const MonthCode* meaningOf(char digit)
{
    const auto found = std::find_if(monthCodes.begin(), monthCodes.end(),
                                    [digit](const MonthCode& code) { return code.digit == digit; });
    return found == monthCodes.end() ? nullptr : &*found;
}

} // namespace

LunarYearRow decodeLunarYearRow(std::string_view row)
{
    LunarYearRow decoded{makeDateTime(rowField(row, 1, 4), rowField(row, 5, 2), rowField(row, 7, 2)), {}};
    const std::string_view codes = row.substr(std::min(dateLength, row.size()), monthsPerRow);
    for (std::size_t at = 0; at < codes.size(); ++at) {
        const MonthCode* code = meaningOf(codes[at]);
        if (code == nullptr) {
            continue;
        }
        const auto number = static_cast<std::int32_t>(at + 1);
        decoded.months.push_back({number, false, code->length});
        if (code->leapLength != 0) {
            decoded.months.push_back({number, true, code->leapLength});
        }
    }
    return decoded;
}

std::string encodeLunarYearRow(const LunarYearRow& row)
{
    std::string text = dateDigits(row.newYear);
    const std::vector<LunarRowMonth>& months = row.months;
    std::size_t at = 0;
    for (std::int32_t number = 1; number <= static_cast<std::int32_t>(monthsPerRow); ++number) {
        if (at == months.size() || months[at].number != number || months[at].isLeap) {
            return {};
        }
        const std::int32_t length = months[at++].length;
        std::int32_t leapLength = 0;
        if (at < months.size() && months[at].isLeap && months[at].number == number) {
            leapLength = months[at++].length;
        }
        const MonthCode* code = codeFor(length, leapLength);
        if (code == nullptr) {
            return {};
        }
        text += code->digit;
    }
    const bool oneLeapAtMost = std::count_if(months.begin(), months.end(),
                                             [](const LunarRowMonth& month) { return month.isLeap; }) <= 1;
    return at == months.size() && oneLeapAtMost && text.size() == dateLength + monthsPerRow ? text
                                                                                            : std::string{};
}
