#include "remembered/remembered_day.h"

#include <array>

namespace {

constexpr std::int32_t longestLunarMonth = 30;
constexpr std::array<std::int32_t, 12> longestGregorianMonths{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The length of the UTF-8 sequence that `lead` begins; 0 for a byte that
// begins none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point at `at` and its length in bytes; length 0 when the bytes
// there are no well-formed UTF-8 (overlong forms, surrogates and values past
// U+10FFFF included).
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || at + length > text.size())
        return {0, 0};
    constexpr std::array<unsigned char, 5> leadMasks{0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t point = lead & leadMasks[length];
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<unsigned char>(text[at + next]);
        if ((byte & 0xC0) != 0x80)
            return {0, 0};
        point = (point << 6) | (byte & 0x3F);
    }
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {0, 0};
    return {point, length};
}

// C0 and C1 controls, DEL, and the line and paragraph separators that would
// break a listing's line as a newline does.
bool isControl(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029;
}

} // namespace

std::optional<std::string> nameProblem(std::string_view name)
{
    if (name.empty())
        return "the name is empty";
    for (std::size_t at = 0; at < name.size();) {
        const auto [point, length] = codePointAt(name, at);
        if (length == 0)
            return "the name is not UTF-8 text";
        if (isControl(point))
            return "the name holds a control character";
        at += length;
    }
    return std::nullopt;
}

std::int32_t longestDayOf(DayCalendar calendar, std::int32_t month)
{
    return calendar == DayCalendar::lunar ? longestLunarMonth
                                          : longestGregorianMonths.at(static_cast<std::size_t>(month - 1));
}

std::optional<std::string> ruleProblem(const DayRule& rule)
{
    if (rule.month < 1 || rule.month > 12)
        return "month " + std::to_string(rule.month) + " does not exist";
    const bool lunar = rule.calendar == DayCalendar::lunar;
    if (rule.day < 1 || rule.day > longestDayOf(rule.calendar, rule.month))
        return std::string(lunar ? "lunar" : "Gregorian") + " month " + std::to_string(rule.month) +
            " has no day " + std::to_string(rule.day);
    if (rule.leapMonth && !lunar)
        return "a Gregorian month is never a leap month";
    if (rule.firstYear < firstRememberedYear || rule.firstYear > lastRememberedYear)
        return "the first year " + std::to_string(rule.firstYear) + " is outside " +
            std::to_string(firstRememberedYear) + ".." + std::to_string(lastRememberedYear);
    return std::nullopt;
}
