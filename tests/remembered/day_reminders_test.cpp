// What the tray and the notification say of the remembered days near a date.

#include "remembered/day_reminders.h"

#include <gtest/gtest.h>

namespace {

using lunarcal::civilDayOf;

const std::vector<RememberedDay> days{
    {"a", "妈妈生日", {DayCalendar::lunar, 8, 15, false, 1960}}, // 2024-09-17
    {"b", "教师节", {DayCalendar::gregorian, 9, 10, false, 2000}},
    {"c", "结婚纪念日", {DayCalendar::gregorian, 9, 17, false, 2000}},
    {"d", "腊八", {DayCalendar::lunar, 12, 8, false, 2000}}};

TEST(DayReminders, TheTooltipNamesTodaysAndTomorrowsDays)
{
    EXPECT_EQ(todayAndTomorrowLines(days, civilDayOf({2024, 9, 16})), "明天：妈妈生日、结婚纪念日");
    EXPECT_EQ(todayAndTomorrowLines(days, civilDayOf({2024, 9, 17})), "今天：妈妈生日、结婚纪念日");
    EXPECT_EQ(todayAndTomorrowLines(days, civilDayOf({2024, 9, 10})), "今天：教师节");
    EXPECT_EQ(todayAndTomorrowLines(days, civilDayOf({2024, 9, 11})), "");
}

TEST(DayReminders, TheNotificationHoldsTodayAndTheThreeDaysAfterItSoonestFirst)
{
    const std::optional<Reminder> reminder = reminderOf(days, civilDayOf({2024, 9, 14}));
    ASSERT_TRUE(reminder.has_value());
    EXPECT_EQ(reminder->title, "纪念日提醒");
    EXPECT_EQ(reminder->body, "3天后 9月17日 妈妈生日（农历八月十五）\n3天后 9月17日 结婚纪念日（公历9月17日）");
    EXPECT_EQ(reminderOf(days, civilDayOf({2024, 9, 13})), std::nullopt) << "four days ahead is not near";
    EXPECT_EQ(reminderOf(days, civilDayOf({2024, 9, 10}))->body, "今天 9月10日 教师节（公历9月10日）");
    EXPECT_EQ(reminderOf({}, civilDayOf({2024, 9, 10})), std::nullopt);
}

} // namespace
