#include "model/window_screen.h"

#include "engine/date_time_parts.h"

#include <gtest/gtest.h>

#include <string>

namespace {


WindowModel openedAt(DateTime now, DisplayOptions options = {}, std::vector<std::string> notices = {})
{
    return update(WindowModel{}, WindowOpened{now, options, std::move(notices)});
}

StoredDay lunarDay(std::string name, std::int32_t month, std::int32_t day)
{
    return {{"uid-" + name, name, {DayCalendar::lunar, month, day, false, 1950}}, "/days/" + name + ".ics"};
}

// Everything the window shows is a value of the screen: the sign line with
// the day's holiday and remembered days, and the cells marked for them.
TEST(WindowScreen, TheSignLineAndTheMonthNameTheRememberedDays)
{
    // 2026-09-25 is 八月十五, 中秋节, an official rest day.
    const WindowModel model = update(openedAt(makeDateTime(2026, 9, 25, 9, 0)),
                                     RememberedDaysRead{{lunarDay("妈妈", 8, 15), lunarDay("外婆", 8, 16)}});
    const WindowScreen screen = screenOf(model);
    EXPECT_EQ(screen.detail.panel.signLine, "天秤座  星期五 休 妈妈");
    EXPECT_EQ(screen.detail.rememberedNames, std::vector<std::string>{"妈妈"});
    ASSERT_NE(screen.page.cellOfDay(26), nullptr);
    EXPECT_EQ(screen.page.cellOfDay(26)->rememberedNames, std::vector<std::string>{"外婆"});
    EXPECT_TRUE(screenOf(openedAt(makeDateTime(2026, 9, 25, 9, 0))).page.cellOfDay(26)->rememberedNames.empty());
}

// The first screen already shows what the kept options ask for: today's
// advice under the start-up notices, or the about text without them.
TEST(WindowScreen, TheTextPanelHoldsTheNoticesAndTheAdviceFromTheStart)
{
    const DateTime now = makeDateTime(2024, 2, 10, 10, 30);
    const std::string countdown = "距清明节还有54天\n\n";
    const std::string about = screenOf(openedAt(now, {}, {"节假日文件有误"})).textPanel;
    EXPECT_EQ(about.rfind(countdown + "节假日文件有误\n\n本软件包括", 0), 0u) << about;

    const WindowModel officer = openedAt(now, {false, true, false}, {"节假日文件有误"});
    const std::string advice = screenOf(officer).textPanel;
    const WindowModel clicked = update(openedAt(now), OptionSet{DisplayOption::Officer, true});
    const std::string clickedAdvice = screenOf(clicked).textPanel;
    ASSERT_EQ(clickedAdvice.rfind(countdown, 0), 0u) << clickedAdvice;
    EXPECT_EQ(advice, countdown + "节假日文件有误\n\n" + clickedAdvice.substr(countdown.size()))
        << "the advice of a start equals that of the option clicked on";
    EXPECT_NE(advice.find("=========="), std::string::npos) << advice;
}

// Across midnight the month, the panel and the text of a window left open
// equal those of a window opened on the new day; a day the user chose stays,
// with today's frame moved.
TEST(WindowScreen, AWindowLeftOpenAcrossMidnightShowsTheNewDay)
{
    const DisplayOptions all{true, true, true};
    const WindowModel open = openedAt(makeDateTime(2026, 2, 16, 23, 58), all);
    const WindowModel midnight = update(open, DateChanged{makeDateTime(2026, 2, 17, 0, 0, 1)});
    EXPECT_EQ(screenOf(midnight), screenOf(openedAt(makeDateTime(2026, 2, 17, 0, 0), all)));

    const WindowModel chosen = update(open, DayPressed{2026, 2, 3});
    const WindowScreen later = screenOf(update(chosen, DateChanged{makeDateTime(2026, 2, 17, 0, 0)}));
    EXPECT_EQ(later.selectedDay, 3);
    EXPECT_EQ(later.markedToday, 17);
}

TEST(WindowScreen, TheSolarTermLineTimesTheTermLookedUp)
{
    const WindowModel model = openedAt(makeDateTime(2024, 2, 10, 10, 30));
    EXPECT_EQ(screenOf(model).solarTerm.number, 1) << "立春's half-month";
    const SolarTermLine winter = screenOf(update(model, SolarTermTyped{22})).solarTerm;
    EXPECT_EQ(winter.number, 22);
    EXPECT_EQ(winter.label, "2024-12-21 17:20:35 冬至");
}

// What a family plans by stands above the advice: today's countdown to the
// next holiday, and a word when the shown year's days off are not announced;
// a picture's text stands alone.
TEST(WindowScreen, TheTextPanelCountsDownToTheNextHolidayAndNamesAnUnannouncedYear)
{
    const WindowModel september = openedAt(makeDateTime(2026, 9, 20, 9, 0));
    const std::string text = screenOf(september).textPanel;
    EXPECT_EQ(text.rfind("距中秋节还有5天\n\n本软件包括", 0), 0u) << text;

    const WindowModel nextYear = update(september, BoxTyped{EntryField::Year, 2027});
    EXPECT_EQ(screenOf(nextYear).textPanel.rfind("距中秋节还有5天\n2027年放假安排尚未公布\n\n", 0), 0u)
        << "the countdown stays today's";

    const std::string greeting = screenOf(update(september, WordmarkPressed{})).textPanel;
    EXPECT_EQ(greeting, "欢迎访问 https://varnadel.example.com");
}

} // namespace
