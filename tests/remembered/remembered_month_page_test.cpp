#include "engine/month_page.h"
#include "remembered/remembered_month_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The days of the page's cells that carry names, each with its names.
std::vector<std::pair<int, std::vector<std::string>>> namedCells(const MonthPage& page)
{
    std::vector<std::pair<int, std::vector<std::string>>> named;
    for (const MonthCell& cell : page.cells) {
        if (!cell.rememberedNames.empty())
            named.emplace_back(cell.day, cell.rememberedNames);
    }
    return named;
}

RememberedDay dayOf(const std::string& name, DayCalendar calendar, int month, int day, int firstYear,
                    bool leap = false)
{
    return {"uid-" + name, name, {calendar, month, day, leap, firstYear}};
}

// Each day lands on the cell of its date in the page's month, by the rules
// of a day the year lacks; days of one date keep the list's order; blank
// cells and days before a rule's first year carry nothing.
TEST(RememberedMonthPage, NamesTheCellsTheDaysFallOn)
{
    struct Case {
        const char* what;
        int year, month;
        std::vector<RememberedDay> days;
        std::vector<std::pair<int, std::vector<std::string>>> named;
    };
    const Case cases[] = {
        {"lunar 8-15 of 2024", 2024, 9, {dayOf("中秋", DayCalendar::lunar, 8, 15, 2000)}, {{17, {"中秋"}}}},
        {"Gregorian 02-29 in a common year", 2025, 2, {dayOf("闰日", DayCalendar::gregorian, 2, 29, 2024)},
         {{28, {"闰日"}}}},
        {"lunar 12-30 in a month of 29 days", 2025, 1, {dayOf("除夕", DayCalendar::lunar, 12, 30, 2000)},
         {{28, {"除夕"}}}},
        {"leap 2-1 of 2023 and the regular 2-1 the same year", 2023, 3,
         {dayOf("闰", DayCalendar::lunar, 2, 1, 2023, true), dayOf("正", DayCalendar::lunar, 2, 1, 2023)},
         {{22, {"闰"}}}},
        {"two days of one date", 2024, 9,
         {dayOf("乙", DayCalendar::gregorian, 9, 17, 1990), dayOf("甲", DayCalendar::lunar, 8, 15, 1990)},
         {{17, {"乙", "甲"}}}},
        {"before the first year", 2024, 9, {dayOf("中秋", DayCalendar::lunar, 8, 15, 2025)}, {}},
    };
    for (const Case& c : cases) {
        const MonthPage page = withRememberedDays(monthPage(c.year, c.month, {}), c.days);
        EXPECT_EQ(namedCells(page), c.named) << c.what;
    }
}

} // namespace
