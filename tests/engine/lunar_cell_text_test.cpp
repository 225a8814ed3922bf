#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "lunar_date_description.h"
#include "core/calendar_tables.h"
#include "data/lunar_year_table.h"
#include "engine/date_time_parts.h"
#include "engine/date_time_text.h"
#include "engine/lunar_cell_text.h"
#include "reference_files.h"

namespace {

// The cell of the day last asked for is kept in `cell`; a day outside the
// table leaves `cell` as it was and gives the empty text.
class LunarCellTextTest : public ::testing::Test {
protected:
    LunarCellTextTest() { buildLunarYearTable(tables); }

    std::string cellTextOf(std::int32_t year, std::int32_t month, std::int32_t day)
    {
        const std::optional<LunarCellText> found = lunarCellText(tables.LunarYearTable, year, month, day);
        if (!found)
            return {};
        cell = *found;
        return cell.cellText;
    }

    CalendarTables tables;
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

// The term of a cell is the term of its own civil day, also in the months
// where the table's lunar date differs from the astronomical one.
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

// Gregorian festivals outside the table are not named either (2061-01-01).
TEST_F(LunarCellTextTest, DaysOutsideTheTableHaveNoCell)
{
    for (const auto& [year, month, day] : {std::tuple{1881, 1, 29}, std::tuple{2061, 1, 1},
                                           std::tuple{1800, 5, 1}, std::tuple{9999, 12, 31},
                                           std::tuple{50, 1, 1}, std::tuple{20000, 1, 1}}) {
        EXPECT_FALSE(lunarCellText(tables.LunarYearTable, year, month, day)) << year << "-" << month << "-" << day;
        EXPECT_EQ(lunarCellTextOf(tables.LunarYearTable, year, month, day), "");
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

char monthCode(const CalendarTables& tables, const LunarDate& date)
{
    return tables.LunarYearTable.at(date.year - 1880).at(static_cast<std::size_t>(7 + date.month));
}

bool leapMonthFollows(const CalendarTables& tables, const LunarDate& date)
{
    const char code = monthCode(tables, date);
    return code == '4' || code == '5' || code == '8' || code == '9';
}

std::int32_t monthLength(const CalendarTables& tables, const LunarDate& date)
{
    const char code = monthCode(tables, date);
    if (date.isLeap) {
        return code == '5' || code == '9' ? 30 : 29;
    }
    return code == '1' || code == '8' || code == '9' ? 30 : 29;
}

bool followsInTheTable(const CalendarTables& tables, const LunarDate& previous, const LunarDate& next)
{
    if (previous.day < monthLength(tables, previous)) {
        return next == LunarDate{previous.year, previous.month, previous.day + 1, previous.isLeap};
    }
    if (!previous.isLeap && leapMonthFollows(tables, previous)) {
        return next == LunarDate{previous.year, previous.month, 1, true};
    }
    if (previous.month == 12) {
        return next == LunarDate{previous.year + 1, 1, 1, false};
    }
    return next == LunarDate{previous.year, previous.month + 1, 1, false};
}

// The last day of 腊月, or of a leap 腊月 where one follows.
bool endsTheLunarYear(const CalendarTables& tables, const LunarDate& date)
{
    return date.month == 12 && date.day == monthLength(tables, date) &&
        (date.isLeap || !leapMonthFollows(tables, date));
}

// The lunar festival of the day: 除夕 on the year's last day, none in a leap
// month, else the festival of the regular month and day the cell names.
std::string expectedLunarFestival(const CalendarTables& tables, const LunarCellText& cell)
{
    if (endsTheLunarYear(tables, cell.cellLunar)) {
        return "除夕";
    }
    return cell.cellLunar.isLeap ? std::string{} : cell.cellLunarFestival;
}

// What the cell must show by the order of strength, from the cell's fields.
std::string expectedCellText(const CalendarTables& tables, const LunarCellText& cell)
{
    const std::string festival = expectedLunarFestival(tables, cell);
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
        return cell.cellLunarMonthName + (monthLength(tables, cell.cellLunar) == 29 ? "月小" : "月大");
    }
    if (!cell.cellGregorianFestival.empty()) {
        return cell.cellGregorianFestival;
    }
    return "";
}

TEST_F(LunarCellTextTest, EveryDayOfTheTableGetsTheNextLunarDay)
{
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
                    ASSERT_TRUE(followsInTheTable(tables, previous, lunar))
                        << where << ": " << describe(previous) << " -> " << describe(lunar);
                }
                ASSERT_EQ(cell.cellLunarFestival, expectedLunarFestival(tables, cell)) << where;
                const std::string special = expectedCellText(tables, cell);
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

// The months of the table as the cell conversion finds them, counted day by day.
std::vector<LunarMonthRecord> monthsOfTheCells(const CalendarTables& tables)
{
    std::vector<LunarMonthRecord> months;
    for (std::int32_t year = 1881; year <= 2060; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (std::int32_t day = 1; day <= daysInMonth(year, month); ++day) {
                const std::optional<LunarCellText> cell = lunarCellText(tables.LunarYearTable, year, month, day);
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
    months.pop_back(); // the month of 2060-12-31 runs on past the table's range
    return months;
}

// The months the cells walk through are the months of the independent check
// data, every one of them.
TEST_F(LunarCellTextTest, MonthsAreTheMonthsOfTheCheckData)
{
    std::vector<LunarMonthRecord> reference = referenceMonths();
    ASSERT_EQ(reference.size(), 2226U);
    const std::vector<LunarMonthRecord> cells = monthsOfTheCells(tables);
    ASSERT_FALSE(cells.empty());
    std::erase_if(reference, [&](const LunarMonthRecord& m) { return m.firstDay > cells.back().firstDay; });
    EXPECT_EQ(cells, reference);
}

} // namespace

