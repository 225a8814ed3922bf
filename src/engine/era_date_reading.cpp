#include "engine/era_date_reading.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/era_text.h"
#include "engine/reign_eras.h"

namespace {

using Characters = std::vector<std::string_view>;

// The traditional forms of the characters of the era names and date words.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> simplifiedForms{{
    {"萬", "万"}, {"豐", "丰"}, {"樂", "乐"}, {"華", "华"}, {"曆", "历"}, {"歷", "历"}, {"後", "后"},
    {"啓", "启"}, {"啟", "启"}, {"國", "国"}, {"憲", "宪"}, {"慶", "庆"}, {"監", "监"}, {"禎", "祯"},
    {"紹", "绍"}, {"統", "统"}, {"緒", "绪"}, {"聰", "聪"}, {"順", "顺"}, {"閏", "闰"}, {"臘", "腊"},
}};

constexpr std::array<std::string_view, 10> digitCharacters{"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::size_t longestAsciiNumber = 4;

// The text cut into its UTF-8 characters, each in its simplified form.
Characters simplifiedCharacters(std::string_view text)
{
    Characters characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::string_view character = text.substr(0, length);
        text.remove_prefix(character.size());
        for (const auto& [traditional, simplified] : simplifiedForms) {
            character = character == traditional ? simplified : character;
        }
        characters.push_back(character);
    }
    return characters;
}

std::string joined(const Characters& characters)
{
    std::string text;
    for (const std::string_view character : characters) {
        text += character;
    }
    return text;
}

std::optional<std::int32_t> digitOf(std::string_view character)
{
    if (character == "零") {
        return 0;
    }
    const auto found = std::find(digitCharacters.begin(), digitCharacters.end(), character);
    return found == digitCharacters.end() ? std::nullopt
                                          : std::optional<std::int32_t>(static_cast<std::int32_t>(found - digitCharacters.begin()));
}

std::optional<std::int32_t> tensOf(std::string_view character)
{
    return character == "十" ? std::optional<std::int32_t>{10}
         : character == "廿" ? std::optional<std::int32_t>{20}
         : character == "卅" ? std::optional<std::int32_t>{30}
                             : std::nullopt;
}

bool isNumeralCharacter(std::string_view character)
{
    return digitOf(character) || tensOf(character) ||
           (character.size() == 1 && character.front() >= '0' && character.front() <= '9');
}

std::optional<std::int32_t> asciiNumber(const Characters& characters)
{
    if (characters.empty() || characters.size() > longestAsciiNumber) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (const std::string_view character : characters) {
        if (character.size() != 1 || character.front() < '0' || character.front() > '9') {
            return std::nullopt;
        }
        value = value * 10 + (character.front() - '0');
    }
    return value;
}

// 五, 十, 十五, 二十, 二十五, 廿五, 卅, 三十四: a unit, a ten with its multiplier
// before it (十 alone for one ten; 廿 and 卅 are tens themselves) and a unit
// after it; or ASCII digits. Nothing else, so that a slip is named, not read.
std::optional<std::int32_t> numberOf(const Characters& characters)
{
    if (const std::optional<std::int32_t> ascii = asciiNumber(characters)) {
        return ascii;
    }
    constexpr std::int32_t noUnit = -1;
    std::int32_t value = 0;
    std::int32_t unit = noUnit;
    bool tensSeen = false;
    for (const std::string_view character : characters) {
        if (const std::optional<std::int32_t> digit = digitOf(character); digit && unit == noUnit) {
            unit = *digit;
        } else if (const std::optional<std::int32_t> tens = tensOf(character); tens && !tensSeen) {
            if (unit != noUnit && *tens != 10) {
                return std::nullopt;
            }
            value = unit != noUnit ? unit * 10 : *tens;
            unit = noUnit;
            tensSeen = true;
        } else {
            return std::nullopt;
        }
    }
    value += unit != noUnit ? unit : 0;
    return value > 0 ? std::optional<std::int32_t>{value} : std::nullopt;
}

std::optional<std::int32_t> monthNumberOf(const Characters& characters)
{
    if (characters.size() == 1) {
        if (characters.front() == "正") {
            return 1;
        }
        if (characters.front() == "冬") {
            return 11;
        }
        if (characters.front() == "腊") {
            return 12;
        }
    }
    return numberOf(characters);
}

std::optional<std::int32_t> dayNumberOf(Characters characters)
{
    if (!characters.empty() && characters.back() == "日") {
        characters.pop_back();
    }
    if (!characters.empty() && characters.front() == "初") {
        const std::optional<std::int32_t> day = numberOf({characters.begin() + 1, characters.end()});
        return day && *day <= 10 ? day : std::nullopt;
    }
    return numberOf(characters);
}

// The written parts of an era date.
struct EraDateParts {
    std::string name;  // the era, perhaps after its dynasty
    EraDate date;
};

std::optional<EraDateParts> partsOf(const Characters& characters)
{
    const auto yearMark = std::find(characters.begin(), characters.end(), "年");
    const auto monthMark = std::find(yearMark, characters.end(), "月");
    if (yearMark == characters.end() || monthMark == characters.end()) {
        return std::nullopt;
    }
    auto yearStart = yearMark;
    while (yearStart != characters.begin() && isNumeralCharacter(*(yearStart - 1))) {
        --yearStart;
    }
    if (yearStart == yearMark && yearStart != characters.begin() && *(yearStart - 1) == "元") {
        --yearStart;
    }
    const Characters yearText{yearStart, yearMark};
    const std::optional<std::int32_t> year = yearText == Characters{"元"} ? 1 : numberOf(yearText);
    auto monthStart = yearMark + 1;
    const bool isLeap = monthStart != monthMark && *monthStart == "闰";
    monthStart += isLeap ? 1 : 0;
    const std::optional<std::int32_t> month = monthNumberOf({monthStart, monthMark});
    const std::optional<std::int32_t> day = dayNumberOf({monthMark + 1, characters.end()});
    if (yearStart == characters.begin() || !year || !month || !day) {
        return std::nullopt;
    }
    return EraDateParts{joined({characters.begin(), yearStart}), {*year, *month, isLeap, *day}};
}

// The era's name alone, or after its dynasty (大清 also as 清), or the
// dynasty's name where it holds the era's (中华民国).
bool isNamed(const ReignEra& era, std::string_view name)
{
    if (name == era.dynasty && era.dynasty.ends_with(era.era)) {
        return true;
    }
    if (!name.ends_with(era.era)) {
        return false;
    }
    const std::string_view dynasty = name.substr(0, name.size() - era.era.size());
    return dynasty.empty() || dynasty == era.dynasty || (era.dynasty.starts_with("大") && era.dynasty.ends_with(dynasty) &&
                                                         era.dynasty.size() == dynasty.size() + std::string_view{"大"}.size());
}

std::string isoDate(lunarcal::CivilDay day)
{
    const lunarcal::CivilDate date = lunarcal::civilDateOf(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string yearsOf(const std::vector<const ReignEra*>& eras)
{
    std::string years;
    for (const ReignEra* era : eras) {
        years += (years.empty() ? "" : ", ") + eraYearText(era->firstDate.year) + ".." + eraYearText(era->lastDate.year);
    }
    return years;
}

std::string outsideEraProblem(const ReignEra& era, const EraDate& date, lunarcal::CivilDay day)
{
    const EraDay named{&era, date};
    const bool before = day < lunarcal::civilDayOf(era.firstDay);
    const EraDay end{&era, before ? era.firstDate : era.lastDate};
    return eraDayText(named) + " (" + isoDate(day) + ") is " + (before ? "before the first" : "after the last") +
           " day of " + std::string{era.era} + ", " + eraDayText(end) + " (" +
           isoDate(lunarcal::civilDayOf(before ? era.firstDay : era.lastDay)) + ")";
}

EraDateReading dayOfParts(const EraDateParts& parts)
{
    std::vector<const ReignEra*> named;
    for (const ReignEra& era : reignEras()) {
        if (isNamed(era, parts.name)) {
            named.push_back(&era);
        }
    }
    if (named.empty()) {
        return {std::nullopt, "no reign era is named " + parts.name};
    }
    std::vector<lunarcal::CivilDay> days;
    std::string problem;
    for (const ReignEra* era : named) {
        if (parts.date.year < era->firstDate.year || parts.date.year > era->lastDate.year) {
            continue;
        }
        const ReckonedDay reckoned = dayInReckoning(*era, parts.date);
        if (!reckoned.day) {
            problem = reckoned.problem;
        } else if (*reckoned.day < lunarcal::civilDayOf(era->firstDay) ||
                   *reckoned.day > lunarcal::civilDayOf(era->lastDay)) {
            problem = outsideEraProblem(*era, parts.date, *reckoned.day);
        } else if (std::find(days.begin(), days.end(), *reckoned.day) == days.end()) {
            days.push_back(*reckoned.day);
        }
    }
    if (days.size() == 1) {
        return {days.front(), {}};
    }
    if (days.size() > 1) {
        return {std::nullopt, parts.name + eraYearText(parts.date.year) + " names more than one year: " +
                                  isoDate(days[0]) + " and " + isoDate(days[1])};
    }
    if (problem.empty()) {
        problem = std::string{named.front()->era} + " has no " + eraYearText(parts.date.year) + " (its years: " +
                  yearsOf(named) + ")";
    }
    return {std::nullopt, problem};
}

}  // namespace

EraDateReading dayOfEraDateText(std::string_view text)
{
    const std::optional<EraDateParts> parts = partsOf(simplifiedCharacters(text));
    if (!parts) {
        return {std::nullopt, "not an era date like 光绪三年五月初五: an era's name, then year, month and day"};
    }
    return dayOfParts(*parts);
}
