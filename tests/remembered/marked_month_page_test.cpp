#include "remembered/marked_month_page.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Marks = std::tuple<OfficialMark, std::vector<std::string>>;

Marks marksOf(const MonthPage& page, std::int32_t day)
{
    const MonthCell& cell = *page.cellOfDay(day);
    return {cell.officialMark, cell.rememberedNames};
}

// February 2024, the window's and the sheets' month: 春节 off from the 10th
// to the 17th, Sunday the 4th and Saturday the 18th worked; a remembered day
// on an ordinary day, one on a day off and one on a worked Sunday, each
// marked both ways.
TEST(MarkedMonthPageTest, CarriesTheOfficialMarksAndTheRememberedNamesOnTheSameCells)
{
    const std::vector<RememberedDay> days{{"uid-a", "奶奶生日", {DayCalendar::gregorian, 2, 9, false, 2000}},
                                          {"uid-b", "春节聚会", {DayCalendar::gregorian, 2, 10, false, 2000}},
                                          {"uid-c", "值班", {DayCalendar::gregorian, 2, 4, false, 2000}}};
    const MonthPage page = markedMonthPage(2024, 2, {true, false, true}, days);
    EXPECT_EQ(page.year, 2024);
    EXPECT_EQ(page.month, 2);
    EXPECT_EQ(page.options, (DisplayOptions{true, false, true}));
    EXPECT_EQ(marksOf(page, 9), Marks(OfficialMark::None, {"奶奶生日"}));
    EXPECT_EQ(marksOf(page, 10), Marks(OfficialMark::Rest, {"春节聚会"}));
    EXPECT_EQ(marksOf(page, 4), Marks(OfficialMark::MakeUpWork, {"值班"}));
    EXPECT_EQ(marksOf(page, 17), Marks(OfficialMark::Rest, {}));
    EXPECT_EQ(marksOf(page, 18), Marks(OfficialMark::MakeUpWork, {}));
    EXPECT_EQ(marksOf(page, 19), Marks(OfficialMark::None, {}));
    EXPECT_EQ(page.cellOfDay(10)->lunarText, "春节");
}

} // namespace
