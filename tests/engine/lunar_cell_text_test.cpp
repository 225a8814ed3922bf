#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "lunar_date_description.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/lunar_cell_text.h"
#include "engine/lunar_service.h"
#include "reference_files.h"

namespace {

// The length of every month of the independent check data, by lunar year,
// month number and leap flag.
using MonthLengths = std::map<std::tuple<std::int32_t, std::int32_t, bool>, std::int32_t>;

MonthLengths checkDataMonthLengths()
{
    MonthLengths lengths;
    for (const reference::LunarMonth& month : reference::lunarMonths()) {
        lengths[{month.lunarYear, month.number, month.isLeap}] = month.days;
    }
    return lengths;
}

// The cell of the day last asked for is kept in `cell`; a day outside
// 1881-01-30 .. 2060-12-31 leaves `cell` as it was and gives the empty text.
class LunarCellTextTest : public ::testing::Test {
protected:
    std::string cellTextOf(std::int32_t year, std::int32_t month, std::int32_t day)
    {
        const std::optional<LunarCellText> found = lunarCellText(year, month, day);
        if (!found)
            return {};
        cell = *found;
        return cell.cellText;
    }

    LunarCellText cell;
};

struct EdgeCase {
    std::int32_t year, month, day;
    LunarDate lunar;
    const char* text;
};

TEST_F(LunarCellTextTest, EdgeCases)
{
    const EdgeCase cases[] = {
        {2024, 2, 10, {2024, 1, 1, false}, "春节"},  // 正月小 loses to the lunar festival
        {2024, 2, 9, {2023, 12, 30, false}, "除夕"}, // from the previous row
        {2023, 3, 22, {2023, 2, 1, true}, "闰二月"},  // first day of a leap month
        {2023, 3, 23, {2023, 2, 2, true}, "初二"},    // 二月二 was kept in the regular month
        {2023, 4, 20, {2023, 3, 1, false}, "谷雨"},  // the solar term beats 三月小
        {2024, 12, 1, {2024, 11, 1, false}, "冬月大"},
        {2024, 12, 20, {2024, 11, 20, false}, "二十"},
        {2025, 7, 25, {2025, 6, 1, true}, "闰六月"},
        {2006, 8, 30, {2006, 7, 7, true}, "初七"},
        {2006, 7, 31, {2006, 7, 7, false}, "七巧节"},
        {2009, 5, 28, {2009, 5, 5, false}, "端午节"},
        {2009, 6, 27, {2009, 5, 5, true}, "初五"},
        {2052, 10, 7, {2052, 8, 15, true}, "寒露"},  // no second 中秋节 to beat the term
        {2025, 1, 28, {2024, 12, 29, false}, "除夕"},  // 腊月 of 29 days
        {1881, 1, 30, {1881, 1, 1, false}, "春节"},
        {2060, 12, 31, {2060, 12, 9, false}, "初九"},
        {2000, 1, 1, {1999, 11, 25, false}, "元旦"},  // the Gregorian festival replaces 廿五
        {1883, 10, 1, {1883, 9, 1, false}, "九月大"}, // month start beats 国庆节
        {2010, 2, 14, {2010, 1, 1, false}, "春节"},  // lunar festival beats 情人节 and 正月大
        {1889, 2, 14, {1889, 1, 15, false}, "元宵节"},
        {2024, 5, 12, {2024, 4, 5, false}, "母亲节"},
        {2056, 2, 13, {2055, 12, 28, false}, "廿八"},
        {2056, 2, 14, {2055, 12, 29, false}, "除夕"},  // the lunar festival beats 情人节
        {2056, 2, 15, {2056, 1, 1, false}, "春节"},
    };
    for (const EdgeCase& c : cases) {
        EXPECT_EQ(cellTextOf(c.year, c.month, c.day), c.text) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(cell.cellText, c.text);
        EXPECT_EQ(cell.cellLunar, c.lunar) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(cell.cellDate, makeDateTime(c.year, c.month, c.day));
    }
}

TEST_F(LunarCellTextTest, CellFieldsOfOneDay)
{
    cellTextOf(2024, 2, 10);
    EXPECT_EQ(cell.cellLunarMonthName, "正");
    EXPECT_EQ(cell.cellLunarFestival, "春节");
    EXPECT_EQ(cell.cellGregorianFestival, "");
    EXPECT_EQ(cell.cellSolarTerm, "");

    cellTextOf(2000, 1, 1);
    EXPECT_EQ(cell.cellLunarMonthName, "冬");
    EXPECT_EQ(cell.cellLunarFestival, "");
    EXPECT_EQ(cell.cellGregorianFestival, "元旦");
}

// The term of a cell is the term of its own civil day, never that of a day
// beside it.
TEST_F(LunarCellTextTest, EveryTermOfTheCheckDataIsOnItsOwnDayAndNotBesideIt)
{
    std::int32_t checked = 0;
    for (const reference::TermMoment& term : reference::termMoments()) {
        const reference::GregorianDay& day = term.day;
        cellTextOf(day.year, day.month, day.day);
        EXPECT_EQ(cell.cellSolarTerm, term.name) << reference::dateText(day);
        for (const DateTime beside : {cell.cellDate - 1, cell.cellDate + 1}) {
            cellTextOf(yearOf(beside), monthOf(beside), dayOf(beside));
            EXPECT_EQ(cell.cellSolarTerm, "") << "beside " << reference::dateText(day);
        }
        ++checked;
    }
    EXPECT_EQ(checked, 864);
}

TEST_F(LunarCellTextTest, TermsStayOnTheirDaysInAYearWithALateLeapMonth)
{
    struct TermDay {
        std::int32_t year, month, day;
        const char* term;
    };
    // 2033 has its leap month after month 11, so that a lunar date names
    // another day there than in a year with an earlier leap month.
    const TermDay cases[] = {
        {2033, 9, 7, "白露"}, {2033, 9, 23, "秋分"}, {2033, 10, 6, ""},     {2033, 10, 8, "寒露"},
        {2033, 10, 23, "霜降"}, {2033, 12, 21, "冬至"}, {2034, 1, 5, "小寒"},
    };
    for (const TermDay& c : cases) {
        cellTextOf(c.year, c.month, c.day);
        EXPECT_EQ(cell.cellSolarTerm, c.term) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Gregorian festivals outside those days are not named either (2061-01-01).
TEST_F(LunarCellTextTest, DaysOutside1881To2060HaveNoCell)
{
    for (const auto& [year, month, day] : {std::tuple{1881, 1, 29}, std::tuple{2061, 1, 1},
                                           std::tuple{1800, 5, 1}, std::tuple{9999, 12, 31},
                                           std::tuple{50, 1, 1}, std::tuple{20000, 1, 1}}) {
        EXPECT_FALSE(lunarCellText(year, month, day)) << year << "-" << month << "-" << day;
        EXPECT_EQ(lunarCellTextOf(year, month, day), "");
    }
}

TEST_F(LunarCellTextTest, DayNumbersPastTheMonthEndUseTheMonthsLastDay)
{
    EXPECT_EQ(cellTextOf(2023, 4, 31), cellTextOf(2023, 4, 30));
    EXPECT_EQ(cell.cellDate, makeDateTime(2023, 4, 30));
    cellTextOf(2023, 4, 0);
    EXPECT_EQ(cell.cellDate, makeDateTime(2023, 4, 1));
}

const std::array<const char*, 30> dayNames{
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
};

bool leapMonthFollows(const MonthLengths& lengths, const LunarDate& date)
{
    return lengths.contains({date.year, date.month, true});
}

// The length the check data gives the date's month; 0 for a month it does
// not list, so that a day of such a month fails the checks.
std::int32_t monthLength(const MonthLengths& lengths, const LunarDate& date)
{
    const auto found = lengths.find({date.year, date.month, date.isLeap});
    return found == lengths.end() ? 0 : found->second;
}

bool followsInTheCheckData(const MonthLengths& lengths, const LunarDate& previous, const LunarDate& next)
{
    if (previous.day < monthLength(lengths, previous)) {
        return next == LunarDate{previous.year, previous.month, previous.day + 1, previous.isLeap};
    }
    if (!previous.isLeap && leapMonthFollows(lengths, previous)) {
        return next == LunarDate{previous.year, previous.month, 1, true};
    }
    if (previous.month == 12) {
        return next == LunarDate{previous.year + 1, 1, 1, false};
    }
    return next == LunarDate{previous.year, previous.month + 1, 1, false};
}

// The last day of 腊月, or of a leap 腊月 where one follows.
bool endsTheLunarYear(const MonthLengths& lengths, const LunarDate& date)
{
    return date.month == 12 && date.day == monthLength(lengths, date) &&
        (date.isLeap || !leapMonthFollows(lengths, date));
}

// The lunar festival of the day: 除夕 on the year's last day, none in a leap
// month, else the festival of the regular month and day the cell names.
std::string expectedLunarFestival(const MonthLengths& lengths, const LunarCellText& cell)
{
    if (endsTheLunarYear(lengths, cell.cellLunar)) {
        return "除夕";
    }
    return cell.cellLunar.isLeap ? std::string{} : cell.cellLunarFestival;
}

// What the cell must show by the order of strength, from the cell's fields.
std::string expectedCellText(const MonthLengths& lengths, const LunarCellText& cell)
{
    const std::string festival = expectedLunarFestival(lengths, cell);
    if (!festival.empty()) {
        return festival;
    }
    if (!cell.cellSolarTerm.empty()) {
        return cell.cellSolarTerm;
    }
    if (cell.cellLunar.day == 1 && cell.cellLunar.isLeap) {
        return "闰" + cell.cellLunarMonthName + "月";
    }
    if (cell.cellLunar.day == 1) {
        return cell.cellLunarMonthName + (monthLength(lengths, cell.cellLunar) == 29 ? "月小" : "月大");
    }
    if (!cell.cellGregorianFestival.empty()) {
        return cell.cellGregorianFestival;
    }
    return "";
}

TEST_F(LunarCellTextTest, EveryDayFrom1881To2060GetsTheNextLunarDay)
{
    const MonthLengths lengths = checkDataMonthLengths();
    ASSERT_EQ(lengths.size(), 2226U);
    std::int32_t days = 0;
    LunarDate previous;
    for (std::int32_t year = 1881; year <= 2060; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= daysInMonth(year, month); ++day) {
                const std::string text = cellTextOf(year, month, day);
                const std::string where =
                    std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
                if (year == 1881 && month == 1 && day < 30) {
                    ASSERT_EQ(text, "") << where;
                    continue;
                }
                ++days;
                const LunarDate lunar = cell.cellLunar;
                if (days == 1) {
                    ASSERT_EQ(lunar, (LunarDate{1881, 1, 1, false}));
                } else {
                    ASSERT_TRUE(followsInTheCheckData(lengths, previous, lunar))
                        << where << ": " << describe(previous) << " -> " << describe(lunar);
                }
                ASSERT_EQ(cell.cellLunarFestival, expectedLunarFestival(lengths, cell)) << where;
                const std::string special = expectedCellText(lengths, cell);
                if (special.empty()) {
                    ASSERT_EQ(text, dayNames.at(static_cast<std::size_t>(lunar.day - 1))) << where;
                } else {
                    ASSERT_EQ(text, special) << where;
                }
                previous = lunar;
            }
        }
    }
    EXPECT_EQ(days, 65715);
    EXPECT_EQ(previous, (LunarDate{2060, 12, 9, false}));
    EXPECT_EQ(cellTextOf(2061, 1, 1), "");
}

struct LunarMonthRecord {
    std::string firstDay; // YYYY-MM-DD
    std::int32_t year = 0;
    std::int32_t month = 0;
    bool isLeap = false;
    std::int32_t days = 0;

    friend auto operator<=>(const LunarMonthRecord&, const LunarMonthRecord&) = default;
};

std::vector<LunarMonthRecord> referenceMonths()
{
    std::vector<LunarMonthRecord> months;
    for (const reference::LunarMonth& listed : reference::lunarMonths()) {
        months.push_back({reference::dateText(listed.firstDay), listed.lunarYear, listed.number, listed.isLeap,
                          listed.days});
    }
    return months;
}

// The months as the cell conversion finds them, counted day by day.
std::vector<LunarMonthRecord> monthsOfTheCells()
{
    std::vector<LunarMonthRecord> months;
    for (std::int32_t year = 1881; year <= 2060; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= daysInMonth(year, month); ++day) {
                const std::optional<LunarCellText> cell = lunarCellText(year, month, day);
                if (!cell) {
                    continue;
                }
                const LunarDate& lunar = cell->cellLunar;
                if (lunar.day == 1) {
                    months.push_back({dateTimeText(cell->cellDate).substr(0, 10), lunar.year, lunar.month,
                                      lunar.isLeap, 0});
                }
                ++months.back().days;
            }
        }
    }
    months.pop_back(); // the month of 2060-12-31 runs on past the cells' last day
    return months;
}

// The months the cells walk through are the months of the independent check
// data, every one of them.
TEST_F(LunarCellTextTest, MonthsAreTheMonthsOfTheCheckData)
{
    std::vector<LunarMonthRecord> reference = referenceMonths();
    ASSERT_EQ(reference.size(), 2226U);
    const std::vector<LunarMonthRecord> cells = monthsOfTheCells();
    ASSERT_FALSE(cells.empty());
    std::erase_if(reference, [&](const LunarMonthRecord& m) { return m.firstDay > cells.back().firstDay; });
    EXPECT_EQ(cells, reference);
}

struct FarDay {
    std::int32_t year, month, day;
    const char* text;
};

// The terminal's cells beyond 1881-01-30 .. 2060-12-31, each on a rule of its
// own: a month start, a term, the festivals, a Gregorian festival, a plain
// day name.
TEST(EveryYearCellText, DaysBeyond1881To2060)
{
    const FarDay cases[] = {
        {1700, 2, 19, "春节"}, // 康熙三十九年正月初一
        {1700, 3, 5, "元宵节"},
        {1700, 3, 21, "二月小"},
        {1700, 1, 20, "大寒"}, // the term beats 腊月小
        {2200, 2, 15, "春节"},
        {2200, 12, 25, "圣诞节"},
        {1880, 12, 21, "冬至"},
        {1881, 1, 29, "除夕"}, // the eve of the window's first day
        {2061, 1, 1, "元旦"},
        {100, 1, 2, "初六"},
        {9999, 12, 30, "腊月小"},
        {9999, 12, 31, "小寒"},
    };
    for (const FarDay& c : cases) {
        EXPECT_EQ(lunarCellTextOf(c.year, c.month, c.day, LunarTextYears::EveryYear), c.text)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

// 春节 falls on the day the service begins the lunar year, in every century.
TEST(EveryYearCellText, SpringFestivalOnTheServicesNewYear)
{
    for (std::int32_t lunarYear = 100; lunarYear <= 9999; lunarYear += 97) {
        const DateTimeParts newYear = partsOf(lunarToSolar(lunarYear, 1, 1, false));
        EXPECT_EQ(lunarCellTextOf(newYear.year, newYear.month, newYear.day, LunarTextYears::EveryYear),
                  "春节")
            << lunarYear;
    }
}

// On the first and last days of the window's cells the terminal's cells say
// the same; only the terminal's go on beyond them.
TEST(EveryYearCellText, TheWindowsTextOnTheWindowsFirstAndLastDays)
{
    const FarDay cases[] = {
        {1881, 1, 29, ""}, {1881, 1, 30, "春节"}, {1881, 1, 31, "初二"},
        {2060, 12, 30, "腊八节"}, {2060, 12, 31, "初九"}, {2061, 1, 1, ""},
    };
    for (const FarDay& c : cases) {
        const std::string where =
            std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
        EXPECT_EQ(lunarCellTextOf(c.year, c.month, c.day), c.text) << where;
        const std::string everyYear = lunarCellTextOf(c.year, c.month, c.day, LunarTextYears::EveryYear);
        EXPECT_FALSE(everyYear.empty()) << where;
        if (*c.text != '\0') {
            EXPECT_EQ(everyYear, c.text) << where;
        }
    }
}

} // namespace
