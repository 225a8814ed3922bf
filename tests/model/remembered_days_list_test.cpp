// The list of every remembered day: soonest first, with the rule as the
// terminal names it and the days left counted from today.

#include "model/remembered_days_list.h"

#include <gtest/gtest.h>

namespace {

StoredDay stored(const char* uid, const char* name, DayRule rule)
{
    return {{uid, name, rule}, std::string{uid} + ".ics"};
}

TEST(RememberedDayRows, SoonestFirstWithRuleNextDateAndDaysLeft)
{
    const std::vector<StoredDay> days{
        stored("a", "妈妈生日", {DayCalendar::lunar, 8, 15, false, 1960}),
        stored("b", "闰日", {DayCalendar::gregorian, 2, 29, false, 2000}),
        stored("c", "今天", {DayCalendar::gregorian, 12, 14, false, 2000}),
    };
    const std::vector<RememberedDayRow> rows = rememberedDayRows(days, lunarcal::civilDayOf({2026, 12, 14}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (RememberedDayRow{days[2], "公历12月14日（2000年起）", lunarcal::CivilDate{2026, 12, 14}, 0}));
    // 2027 has no 29 February: the day before stands for it.
    EXPECT_EQ(rows[1], (RememberedDayRow{days[1], "公历2月29日（2000年起）", lunarcal::CivilDate{2027, 2, 28}, 76}));
    EXPECT_EQ(rows[2], (RememberedDayRow{days[0], "农历八月十五（1960年起）", lunarcal::CivilDate{2027, 9, 15}, 275}));
}

TEST(RememberedDayRows, ADayNotYetBegunCountsToItsFirstYear)
{
    const std::vector<StoredDay> days{stored("a", "将来", {DayCalendar::gregorian, 1, 1, false, 2030})};
    const std::vector<RememberedDayRow> rows = rememberedDayRows(days, lunarcal::civilDayOf({2026, 12, 14}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].nextDate, (lunarcal::CivilDate{2030, 1, 1}));
}

} // namespace
