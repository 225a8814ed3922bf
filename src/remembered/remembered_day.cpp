#include "remembered/remembered_day.h"

#include "engine/line_text.h"

#include <array>

namespace {

constexpr std::int32_t longestLunarMonth = 30;
constexpr std::array<std::int32_t, 12> longestGregorianMonths{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Spaces, tabs and the ideographic space a Chinese input method types: a
// name of them alone shows as nothing.
bool isBlank(std::string_view name)
{
    constexpr std::string_view ideographicSpace = "\u3000";
    while (!name.empty()) {
        if (name.starts_with(ideographicSpace))
            name.remove_prefix(ideographicSpace.size());
        else if (name.front() == ' ' || name.front() == '\t')
            name.remove_prefix(1);
        else
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> nameProblem(std::string_view name)
{
    if (isBlank(name))
        return "the name is empty";
    const std::optional<LineTextProblem> problem = lineTextProblem(name);
    if (!problem)
        return std::nullopt;
    return problem->fault == LineTextFault::notUtf8 ? "the name is not UTF-8 text"
                                                    : "the name holds a control character";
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
