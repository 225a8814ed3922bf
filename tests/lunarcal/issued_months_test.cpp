// The months of lunar years 1368..1928 as issued, against the issued
// calendars' list of tests/data and the data of resources/issued-calendar.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "issued_calendar_files.h"
#include "lunarcal/chinese_calendar.h"
#include "lunarcal/civil_day.h"
#include "lunarcal/issued_months.h"

namespace lunarcal {
namespace {

using MonthLabel = std::tuple<std::int32_t, std::int32_t, bool>;  // lunar year, number, leap

// Reads a date by fixed positions in the YYYY-MM-DD layout, so "1368-01-20" gives 1368, 1, 20.
CivilDay dayOfText(const std::string& isoDate)
{
    return civilDayOf({std::stoi(isoDate.substr(0, 4)), std::stoi(isoDate.substr(5, 2)),
                       std::stoi(isoDate.substr(8, 2))});
}

// A check-data line: the first day, the leap month (0: none) and one digit a
// month, 1 for 30 days.
std::vector<ChineseMonth> monthsOfCheckRow(const issued::Row& row)
{
    // leap_month 0 means the year has no leap month.
    const std::int32_t lunarYear = std::stoi(row.at("lunar_year"));
    const std::int32_t leapMonth = std::stoi(row.at("leap_month"));
    std::vector<ChineseMonth> months;
    CivilDay firstDay = dayOfText(row.at("first_day"));
    std::int32_t number = 1;
    for (const char length : row.at("lengths")) {
        // The month after the leap month's base number is the leap month. With leap_month 4, after
        // months 1..4 the number reaches 5, is taken back to 4 for the leap month, and returns to
        // 5 for the next month. The isLeap check stops that next month from also counting as leap,
        // and months is never empty when back() is reached, since number is then at least 2.
        const bool isLeap = leapMonth != 0 && number == leapMonth + 1 && !months.back().isLeap;
        number -= isLeap ? 1 : 0;
        months.push_back({firstDay, lunarYear, number, isLeap, length == '1' ? 30 : 29});
        // Each month begins the day after the one before it ends.
        firstDay += months.back().length;
        ++number;
    }
    return months;
}

std::string issuedMonthText(const ChineseMonth& month)
{
    const CivilDate first = civilDateOf(month.firstDay);
    std::ostringstream text;
    text << first.year << "-" << first.month << "-" << first.day << " year " << month.lunarYear << " month "
         << month.number << (month.isLeap ? " leap" : "") << " of " << month.length << " days";
    return text.str();
}

// The months that surviving almanacs show both sources wrong.
std::set<MonthLabel> almanacMends()
{
    // Only rows whose chosen source is the almanac count as mends.
    std::set<MonthLabel> mends;
    for (const issued::Row& row : issued::resourceRows("source-disagreements.tsv")) {
        if (row.at("chosen") == "almanac") {
            const std::string& month = row.at("month");
            const bool isLeap = month.starts_with("闰");
            // A leap month's text carries a leading leap marker (three bytes in UTF-8), which
            // substr(3) drops before the number is parsed.
            mends.insert({std::stoi(row.at("lunar_year")), std::stoi(isLeap ? month.substr(3) : month), isLeap});
        }
    }
    return mends;
}

TEST(IssuedMonths, EveryMonthOf1368To1928IsTheIssuedCalendarsButTheSevenAlmanacMends)
{
    const std::vector<issued::Row> rows = issued::checkDataRows();
    // One row for each lunar year 1368..1928: 561 rows.
    ASSERT_EQ(rows.size(), 1928u - 1368u + 1u);
    const std::set<MonthLabel> mends = almanacMends();
    ASSERT_EQ(mends.size(), 7u);

    ChineseCalendar calendar;
    std::vector<ChineseMonth> listed;
    std::vector<ChineseMonth> given;
    for (const issued::Row& row : rows) {
        const std::vector<ChineseMonth> listedOfYear = monthsOfCheckRow(row);
        const std::vector<ChineseMonth> givenOfYear = calendar.monthsOfLunarYear(listedOfYear.front().lunarYear);
        // Stops at the first year whose month count differs, so the flat lists below pair the same
        // months index by index.
        ASSERT_EQ(givenOfYear.size(), listedOfYear.size()) << "lunar year " << listedOfYear.front().lunarYear;
        listed.insert(listed.end(), listedOfYear.begin(), listedOfYear.end());
        given.insert(given.end(), givenOfYear.begin(), givenOfYear.end());
    }
    const auto labelOf = [](const ChineseMonth& month) {
        return MonthLabel{month.lunarYear, month.number, month.isLeap};
    };
    std::set<MonthLabel> startingElsewhere;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // Labels must match everywhere; only first days and lengths may differ, and only around
        // mends.
        EXPECT_EQ(labelOf(given[i]), labelOf(listed[i])) << issuedMonthText(given[i]);
        if (given[i].firstDay != listed[i].firstDay) {
            startingElsewhere.insert(labelOf(listed[i]));
        }
        // A mended month moves the end of the month before it.
        const bool movesItsEnd =
            mends.contains(labelOf(listed[i])) || (i + 1 < listed.size() && mends.contains(labelOf(listed[i + 1])));
        if (given[i].length != listed[i].length && !movesItsEnd) {
            ADD_FAILURE() << "expected " << issuedMonthText(listed[i]) << ", given " << issuedMonthText(given[i]);
        }
    }
    // The months starting elsewhere must be exactly the seven mends, no more and none missing.
    EXPECT_EQ(startingElsewhere, mends);
}

TEST(IssuedMonths, TheTableHoldsEveryMonthOfIssuedMonthsTsv)
{
    const std::vector<issued::Row> rows = issued::resourceRows("issued-months.tsv");
    ASSERT_GT(rows.size(), 1900u);
    // Groups the table rows by lunar year, keeping file order within each year.
    std::map<std::int32_t, std::vector<ChineseMonth>> listedByYear;
    for (const issued::Row& row : rows) {
        const std::int32_t lunarYear = std::stoi(row.at("lunar_year"));
        listedByYear[lunarYear].push_back({dayOfText(row.at("first_day")), lunarYear, std::stoi(row.at("month")),
                                           row.at("leap") == "1", std::stoi(row.at("days"))});
    }
    ChineseCalendar calendar;
    for (const auto& [lunarYear, listed] : listedByYear) {
        const auto fromTable = issuedMonthsOf(lunarYear);
        ASSERT_TRUE(fromTable.has_value()) << "lunar year " << lunarYear;
        EXPECT_EQ(*fromTable, listed) << "lunar year " << lunarYear;
        // Both the table lookup and the calendar must give exactly the listed months of that year.
        EXPECT_EQ(calendar.monthsOfLunarYear(lunarYear), listed) << "lunar year " << lunarYear;
    }
    // These years are expected to have no table entry, including some that lie within 1368..1928.
    for (const std::int32_t computedYear : {1367, 1369, 1881, 1929, 2025}) {
        EXPECT_FALSE(issuedMonthsOf(computedYear).has_value()) << computedYear;
    }
}

// The replaced months must still tile the days, also where they meet the
// computed ones in 1367 and 1929: every day finds the month that the year's
// list holds.
TEST(IssuedMonths, TheFirstAndLastDayOfEveryMonthFindTheirMonth)
{
    ChineseCalendar calendar;
    // Starts one year before the first issued year, so the join into computed months is checked as
    // well.
    CivilDay expectedFirst = calendar.monthsOfLunarYear(firstIssuedLunarYear - 1).front().firstDay;
    for (std::int32_t lunarYear = firstIssuedLunarYear - 1; lunarYear <= lastIssuedLunarYear + 1; ++lunarYear) {
        for (const ChineseMonth& month : calendar.monthsOfLunarYear(lunarYear)) {
            // Each month must begin the day after the previous month ends, so the months leave no
            // gap or overlap across years.
            ASSERT_EQ(month.firstDay, expectedFirst) << issuedMonthText(month);
            const auto first = calendar.dateOfDay(month.firstDay);
            // A month's last day is its first day plus its length minus one.
            const auto last = calendar.dateOfDay(month.firstDay + month.length - 1);
            ASSERT_TRUE(first && last) << issuedMonthText(month);
            EXPECT_EQ(first->month, month);
            EXPECT_EQ(first->day, 1);
            EXPECT_EQ(last->month, month);
            EXPECT_EQ(last->day, month.length);
            expectedFirst = month.firstDay + month.length;
        }
    }
}

}  // namespace
}  // namespace lunarcal
