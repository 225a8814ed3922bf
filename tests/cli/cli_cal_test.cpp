#include "cli_cal.h"
#include "cli_call.h"
#include "engine/date_time_parts.h"
#include "engine/lunar_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cwchar>
#include <locale.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <wchar.h>

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        lines.push_back(line);
    }
    return lines;
}

// The columns a terminal gives the text, by the C library's wcwidth under a
// UTF-8 locale: a measure of its own, apart from the one the calendar uses.
std::int32_t terminalWidth(const std::string& text)
{
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (utf8 == nullptr) {
        ADD_FAILURE() << "no C.UTF-8 locale";
        return 0;
    }
    const locale_t previous = uselocale(utf8);
    std::int32_t width = 0;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < text.size();) {
        wchar_t character = 0;
        const std::size_t size = std::mbrtowc(&character, text.data() + at, text.size() - at, &state);
        if (size == 0 || size > text.size() - at) {
            ADD_FAILURE() << "not UTF-8: " << text;
            break;
        }
        width += wcwidth(character);
        at += size;
    }
    uselocale(previous);
    freelocale(utf8);
    return width;
}

// A word of a line and the display column just after its last character.
struct Word {
    std::string text;
    std::int32_t end = 0;
};

std::vector<Word> wordsOf(const std::string& line)
{
    std::vector<Word> words;
    std::int32_t column = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t next = line[at] == ' ' ? line.find_first_not_of(' ', at) : line.find(' ', at);
        const std::string part = line.substr(at, next == std::string::npos ? std::string::npos : next - at);
        column += terminalWidth(part);
        if (part.front() != ' ') {
            words.push_back({part, column});
        }
        at = next == std::string::npos ? line.size() : next;
    }
    return words;
}

std::string withoutEscapes(const std::string& text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\x1b') {
            at = text.find('m', at);
            if (at == std::string::npos) {
                break;
            }
        } else {
            plain += text[at];
        }
    }
    return plain;
}

struct MonthShape {
    unsigned length;
    unsigned firstWeekday; // 0 = Sunday
};

void PrintTo(const MonthShape& shape, std::ostream* out)
{
    *out << shape.length << " days from weekday " << shape.firstWeekday;
}

// The first month since 1990 of that shape, found with the standard calendar.
YearMonth monthOfShape(const MonthShape& shape)
{
    using namespace std::chrono;
    for (int y = 1990; y <= 2060; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            const year_month month{year{y}, std::chrono::month{m}};
            const unsigned length = static_cast<unsigned>((month / last).day());
            if (length == shape.length && weekday{sys_days{month / 1}}.c_encoding() == shape.firstWeekday) {
                return {y, static_cast<std::int32_t>(m)};
            }
        }
    }
    ADD_FAILURE() << "no month of this shape";
    return {};
}

std::vector<MonthShape> everyShape()
{
    std::vector<MonthShape> shapes;
    for (const unsigned length : {28U, 30U, 31U}) {
        for (unsigned weekday = 0; weekday < 7; ++weekday) {
            shapes.push_back({length, weekday});
        }
    }
    return shapes;
}

class CalAlignment : public testing::TestWithParam<MonthShape> { };

// The weekday names set seven column edges; every day number and the lunar
// text under it end on the edge of the day's weekday.
TEST_P(CalAlignment, NumbersAndLunarTextsEndOnTheWeekdayColumns)
{
    const MonthShape shape = GetParam();
    const std::vector<std::string> lines = linesOf(monthCalendarText(monthOfShape(shape), {}));
    ASSERT_GE(lines.size(), 10u);
    ASSERT_EQ(lines.size() % 2, 0u) << "a title, the weekdays, then two lines a week";
    const std::vector<Word> weekdays = wordsOf(lines[1]);
    ASSERT_EQ(weekdays.size(), 7u);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(terminalWidth(lines[i]), terminalWidth(lines[1])) << lines[i];
    }

    unsigned day = 0;
    for (std::size_t week = 2; week < lines.size(); week += 2) {
        const std::vector<Word> numbers = wordsOf(lines[week]);
        const std::vector<Word> texts = wordsOf(lines[week + 1]);
        ASSERT_EQ(texts.size(), numbers.size()) << lines[week + 1];
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            ++day;
            EXPECT_EQ(numbers[i].text, std::to_string(day));
            const std::size_t column = (shape.firstWeekday + day - 1) % 7;
            EXPECT_EQ(numbers[i].end, weekdays[column].end) << "day " << day;
            EXPECT_EQ(texts[i].end, weekdays[column].end) << texts[i].text << " under day " << day;
        }
    }
    EXPECT_EQ(day, shape.length);
}

INSTANTIATE_TEST_SUITE_P(EveryLengthAndFirstWeekday, CalAlignment, testing::ValuesIn(everyShape()));

TEST(CalTitle, NamesTheMonthAndTheYearsStemBranchAndAnimal)
{
    const std::string title = linesOf(monthCalendarText({2026, 12}, {})).at(0);
    EXPECT_NE(title.find("2026年12月"), std::string::npos) << title;
    EXPECT_NE(title.find("丙午"), std::string::npos) << title;
    EXPECT_NE(title.find("马"), std::string::npos) << title;
    // As in the window's header, a January keeps the year that 立春 has not
    // yet ended.
    const std::string january = linesOf(monthCalendarText({2026, 1}, {})).at(0);
    EXPECT_NE(january.find("乙巳蛇"), std::string::npos) << january;
}

TEST(CalText, LunarTextsOfTheMonthCells)
{
    const std::vector<std::string> lines = linesOf(monthCalendarText({2024, 2}, {}));
    ASSERT_EQ(lines.size(), 12u);
    std::vector<std::string> firstWeek;
    for (const Word& word : wordsOf(lines[3])) {
        firstWeek.push_back(word.text);
    }
    EXPECT_EQ(firstWeek, (std::vector<std::string>{"廿二", "廿三", "廿四"}));
    EXPECT_NE(lines[5].find("立春"), std::string::npos);
    EXPECT_NE(lines[5].find("春节"), std::string::npos);
}

// 2025-02-12 is a Wednesday and 元宵节; 2 is a Sunday, 8 a Saturday, 3 立春.
TEST(CalColour, ColoursAsTheWindowAndReversesToday)
{
    const YearMonth february{2025, 2};
    const lunarcal::CivilDate today{2025, 2, 12};
    const std::string plain = monthCalendarText(february, {false, today});
    const std::string coloured = monthCalendarText(february, {true, today});
    EXPECT_EQ(plain.find('\x1b'), std::string::npos);
    EXPECT_EQ(withoutEscapes(coloured), plain);

    // 2 is also a day of the Spring Festival holiday, 8 a make-up workday.
    EXPECT_NE(coloured.find("\x1b[31m 休\x1b[0m\x1b[31m  2\x1b[0m"), std::string::npos);
    EXPECT_NE(coloured.find(" 班\x1b[34m  8\x1b[0m"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[31m    23\x1b[0m"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[31m  立春\x1b[0m"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[7m    12\x1b[0m"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[31;7m元宵节\x1b[0m"), std::string::npos);
    EXPECT_EQ(coloured.find("m  初五"), std::string::npos) << "day names stay plain";
    std::size_t reversedCells = 0;
    for (std::size_t at = coloured.find("7m"); at != std::string::npos; at = coloured.find("7m", at + 1)) {
        ++reversedCells;
    }
    EXPECT_EQ(reversedCells, 2u) << "today's number and lunar text, nothing else";

    const std::string otherMonth = monthCalendarText({2025, 3}, {true, today});
    EXPECT_EQ(otherMonth.find("7m"), std::string::npos);
}

// 2026-10: the 国庆节 holiday from Thursday 1 to Wednesday 7, Saturday 10
// worked; 2026-09-20, a Sunday, worked too.
TEST(CalOfficialDays, MarksRestDaysAndMakeUpWorkdaysBeforeTheNumber)
{
    const std::vector<std::string> october = linesOf(monthCalendarText({2026, 10}, {}));
    EXPECT_EQ(october.at(2), std::string(32, ' ') + " 休  1   休  2   休  3");
    EXPECT_EQ(october.at(4), " 休  4   休  5   休  6   休  7       8       9   班 10");
    EXPECT_EQ(october.at(6), "    11      12      13      14      15      16      17");
    const std::vector<std::string> september = linesOf(monthCalendarText({2026, 9}, {}));
    EXPECT_EQ(september.at(8).substr(0, 7), " 班 20");

    const std::string coloured = monthCalendarText({2026, 10}, {true, lunarcal::CivilDate{2026, 10, 10}});
    EXPECT_EQ(withoutEscapes(coloured), monthCalendarText({2026, 10}, {}));
    EXPECT_NE(coloured.find("\x1b[31m 休\x1b[0m  1"), std::string::npos);
    EXPECT_NE(coloured.find("\x1b[7m 班\x1b[0m\x1b[34;7m 10\x1b[0m"), std::string::npos) << "today reversed whole";
}

TEST(CalOfficialDays, NoMarkInAYearTheAnnouncementsDoNotCover)
{
    const std::string text = monthCalendarText({2027, 10}, {}) + monthCalendarText({2003, 10}, {});
    EXPECT_EQ(text.find("休"), std::string::npos);
    EXPECT_EQ(text.find("班"), std::string::npos);
}

// The lunar text under each day number of `cal`'s month, by day; the marks
// of official rest days and make-up workdays before the numbers are passed over.
std::map<int, std::string> lunarTextsByDay(const std::string& text)
{
    std::map<int, std::string> texts;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t week = 2; week + 1 < lines.size(); week += 2) {
        std::vector<Word> numbers = wordsOf(lines[week]);
        std::erase_if(numbers, [](const Word& word) { return word.text == "休" || word.text == "班"; });
        const std::vector<Word> words = wordsOf(lines[week + 1]);
        EXPECT_EQ(words.size(), numbers.size()) << "a text under every number: " << lines[week + 1];
        for (std::size_t i = 0; i < std::min(numbers.size(), words.size()); ++i) {
            texts[std::stoi(numbers[i].text)] = words[i].text;
        }
    }
    return texts;
}

// Far from the window's lunar years, the terminal's lunar texts come from the
// calendar service, 春节 on the day it begins a lunar year (none in January
// 1700: lunar 1700 begins on 19 February).
TEST(CalText, EveryYearHasItsLunarTexts)
{
    std::set<std::string> springFestivals;
    for (const YearMonth month : {YearMonth{1700, 1}, YearMonth{1700, 2}, YearMonth{2200, 2}, YearMonth{100, 1},
                                  YearMonth{9999, 12}}) {
        const std::string label = std::to_string(month.year) + "-" + std::to_string(month.month);
        const Outcome result = run({"cal", label});
        ASSERT_EQ(result.code, 0) << result.err;
        const std::map<int, std::string> texts = lunarTextsByDay(result.out);
        ASSERT_EQ(static_cast<int>(texts.size()), daysInMonth(month.year, month.month)) << label;
        for (const auto& [day, text] : texts) {
            const std::optional<LunarDate> converted = solarToLunar(makeDateTime(month.year, month.month, day));
            ASSERT_TRUE(converted.has_value());
            const LunarDate lunar = *converted;
            const bool isNewYear = lunar.month == 1 && lunar.day == 1 && !lunar.isLeap;
            EXPECT_EQ(text == "春节", isNewYear) << label << "-" << day << " " << text;
            if (text == "春节") {
                springFestivals.insert(label + "-" + std::to_string(day));
            }
        }
    }
    EXPECT_EQ(springFestivals, (std::set<std::string>{"1700-2-19", "2200-2-15", "100-1-27"}));
}

// The words of four days as the window and the sheets show them too: the
// first day of leap month 2 of 2023, its second day (no second 二月二), 除夕
// of lunar 2023 and the 20th of 正月 2024; the special ones red.
TEST(CalText, LeapMonthStartEveAndTwentiethAsTheWindowShowsThem)
{
    struct Case {
        const char* month;
        int day;
        const char* text;
        bool red;
    };
    const Case cases[] = {
        {"2023-03", 22, "闰二月", true},
        {"2023-03", 23, "初二", false},
        {"2024-02", 9, "除夕", true},
        {"2024-02", 29, "二十", false},
    };
    for (const Case& c : cases) {
        const Outcome result = run({"cal", c.month});
        ASSERT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(lunarTextsByDay(result.out).at(c.day), c.text) << c.month << "-" << c.day;
    }
    const std::string march = monthCalendarText({2023, 3}, {true, std::nullopt});
    const std::string february = monthCalendarText({2024, 2}, {true, std::nullopt});
    EXPECT_NE(march.find("\x1b[31m闰二月\x1b[0m"), std::string::npos);
    EXPECT_NE(march.find("  初二  "), std::string::npos) << "day names stay plain";
    EXPECT_NE(february.find("\x1b[31m  除夕\x1b[0m"), std::string::npos);
    EXPECT_NE(february.find("  二十"), std::string::npos);
    EXPECT_EQ(february.find("m  二十"), std::string::npos) << "day names stay plain";
}

} // namespace
