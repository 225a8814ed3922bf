#include "detail_panel_window.h"
#include "engine/date_time_parts.h"

#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

namespace {

using DetailRefreshTest = DetailPanelWindow;

// Every text the refresh writes, to show that a refresh changed none.
QStringList panelTexts(const MainWindow& window)
{
    return {window.label1->text(),   window.label2->text(),       window.label3->text(),
            window.label4->text(),   window.resultBox->text(),    window.zodiacLabel->text(),
            window.leapMark->text(), window.solarTermBox->text(), window.solarTermMoment->text()};
}

TEST_F(DetailRefreshTest, TheLunarNewYearOf2009ReadsAsTheAlmanacWritesIt)
{
    showGregorian(2009, 1, 26, 10, 30);
    EXPECT_EQ(label1(), "公元2009-01-26 10:30:00");
    EXPECT_EQ(label2(), "二○○九年 正月 初一 巳时");
    EXPECT_EQ(label3(), " 年    月    日    时");
    EXPECT_EQ(label4(), "宝瓶座  星期一 春节 休");
    EXPECT_EQ(pillars(), "戊子  乙丑  辛未  癸巳  ") << "立春 is still nine days away";
    EXPECT_EQ(animal(), "鼠");
    EXPECT_EQ(leapMark(), "");
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2009, 1, 26, 10, 30));
}

TEST_F(DetailRefreshTest, TheLunarNewYearOf2024IsADragonDayOfADragonYear)
{
    showGregorian(2024, 2, 10, 12, 0);
    EXPECT_EQ(label2(), "二○二四年 正月 初一 午时");
    EXPECT_EQ(label4(), "宝瓶座  星期六 春节 休");
    EXPECT_EQ(pillars(), "甲辰  丙寅  甲辰  庚午  ");
    EXPECT_EQ(animal(), "龙");
    EXPECT_EQ(leapMark(), "闰年");
}

// The sign line names the day's official holiday where it fits; a longer
// name gives way to the mark, a make-up workday shows 班, an ordinary day
// and a year the announcements do not cover nothing.
TEST_F(DetailRefreshTest, TheSignLineNamesTheOfficialHolidayOfTheDay)
{
    struct Case {
        int year, month, day;
        const char* line;
    };
    const Case cases[] = {{2026, 10, 1, "天秤座  星期四 国庆节 休"}, {2026, 10, 10, "天秤座  星期六 班"},
                          {2026, 10, 12, "天秤座  星期一"},          {2015, 9, 3, "处女座  星期四 休"},
                          {2003, 10, 1, "天秤座  星期三"}};
    for (const Case& c : cases) {
        showGregorian(c.year, c.month, c.day, 10, 30);
        EXPECT_EQ(label4(), c.line) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(DetailRefreshTest, AYearBeingTypedOutsideTheDateRangeChangesNothing)
{
    showGregorian(2009, 1, 26, 10, 30);
    const QStringList before = panelTexts(*window);
    const DateTime moment = state.model.selectedMoment;
    for (const QString year : {"99", "0", ""}) {
        window->yearBox->selectAll();
        QTest::keyClick(window->yearBox, Qt::Key_Backspace);
        QTest::keyClicks(window->yearBox, year);
        EXPECT_EQ(panelTexts(*window), before) << year.toStdString();
        EXPECT_EQ(state.model.selectedMoment, moment) << year.toStdString();
    }
}

struct YearGate {
    int year;
    bool showsSignAndTerm;
    bool showsPillars;
};

class YearGateTest : public DetailPanelWindow, public ::testing::WithParamInterface<YearGate> { };

TEST_P(YearGateTest, TheYearDecidesWhichTextsAreShown)
{
    const YearGate gate = GetParam();
    showGregorian(2009, 1, 26, 10, 30); // every text filled beforehand
    showGregorian(gate.year, 6, 15, 12, 0);

    EXPECT_EQ(label1(), QString("公元%1-06-15 12:00:00").arg(gate.year, 4, 10, QChar('0')));
    EXPECT_EQ(label3().isEmpty(), !gate.showsPillars) << "the header stands over its pillars only";
    EXPECT_EQ(window->solarTermBox->isEnabled(), gate.showsSignAndTerm);
    EXPECT_EQ(label4().isEmpty(), !gate.showsSignAndTerm);
    EXPECT_EQ(termLabel().isEmpty(), !gate.showsSignAndTerm);
    if (gate.showsSignAndTerm) {
        EXPECT_TRUE(label4().startsWith("双子座  星期")) << label4().toStdString();
        EXPECT_EQ(termNumber(), "9");
        EXPECT_TRUE(termLabel().endsWith(" 芒种")) << termLabel().toStdString();
    }
    EXPECT_EQ(pillars().isEmpty(), !gate.showsPillars);
    EXPECT_EQ(animal().isEmpty(), !gate.showsPillars);
    EXPECT_EQ(label2().isEmpty(), !gate.showsPillars);
}

INSTANTIATE_TEST_SUITE_P(Gates, YearGateTest,
                         ::testing::Values(YearGate{100, false, false}, YearGate{1880, false, false},
                                           YearGate{1881, true, false}, YearGate{1900, true, false},
                                           YearGate{1901, true, true}, YearGate{2048, true, true},
                                           YearGate{2049, true, false}, YearGate{2060, true, false},
                                           YearGate{2061, false, false}, YearGate{9999, false, false}),
                         [](const auto& info) { return std::to_string(info.param.year); });

TEST_F(DetailRefreshTest, ThePillarYearsAtBothEndsNameTheirYears)
{
    showGregorian(1901, 6, 15);
    EXPECT_TRUE(pillars().startsWith("辛丑  ")) << pillars().toStdString();
    EXPECT_EQ(animal(), "牛");
    EXPECT_TRUE(label2().startsWith("一九○一年 ")) << label2().toStdString();

    showGregorian(2048, 6, 15);
    EXPECT_TRUE(pillars().startsWith("戊辰  ")) << pillars().toStdString();
    EXPECT_EQ(animal(), "龙");
    EXPECT_TRUE(label2().startsWith("二○四八年 ")) << label2().toStdString();
}

TEST_F(DetailRefreshTest, TheLeapYearMarkFollowsTheGregorianRule)
{
    const std::pair<int, QString> cases[] = {{2000, "闰年"}, {2004, "闰年"}, {1900, ""},
                                             {2100, ""},     {2009, ""},     {1600, "闰年"}};
    for (const auto& [year, mark] : cases) {
        showGregorian(year, 3, 1);
        EXPECT_EQ(leapMark(), mark) << year;
    }
}

TEST_F(DetailRefreshTest, InLunarInputTheTypedLunarYearGetsTheLeapYearMark)
{
    showLunar(2000, 12, 1, false); // 26 December 2000
    EXPECT_EQ(yearOf(state.model.selectedMoment), 2000);
    EXPECT_EQ(leapMark(), "闰年");
    showLunar(2003, 12, 20, false); // 11 January 2004, of a leap year
    EXPECT_EQ(yearOf(state.model.selectedMoment), 2004);
    EXPECT_EQ(leapMark(), "");
}

TEST_F(DetailRefreshTest, DoubleHoursAndAnHourPastTheDayReadAsItsLastHour)
{
    const std::pair<int, QString> cases[] = {{23, "子时"}, {0, "子时"},  {2, "丑时"}, {1, "丑时"},
                                             {3, "寅时"},  {12, "午时"}, {22, "亥时"}};
    for (const auto& [hour, name] : cases) {
        showGregorian(2009, 1, 26, hour, 0);
        EXPECT_TRUE(label2().endsWith(" " + name)) << hour << " " << label2().toStdString();
    }
    // Hour 24 is read as 23: the double hour and the hour pillar both name
    // the 子 hour, never two different moments.
    showGregorian(2009, 1, 26, 10, 0);
    showGregorian(2009, 1, 26, 24, 0);
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2009, 1, 26, 23, 0));
    EXPECT_TRUE(label2().endsWith(" 子时")) << label2().toStdString();
    EXPECT_TRUE(pillars().trimmed().endsWith("子")) << pillars().toStdString();
}

TEST_F(DetailRefreshTest, ALeapMonthDateIsMarkedInGregorianInputAndTheBoxStaysDisabled)
{
    window->leapMonthBox->setEnabled(true);
    showGregorian(2009, 7, 1); // the leap fifth month of 2009 began on 23 June
    EXPECT_EQ(label2(), "二○○九年 闰五月 初九 午时");
    EXPECT_TRUE(window->leapMonthBox->isChecked());
    EXPECT_FALSE(window->leapMonthBox->isEnabled());

    window->leapMonthBox->setEnabled(true);
    showGregorian(2009, 7, 22); // the sixth month began with the eclipse of 22 July
    EXPECT_EQ(label2(), "二○○九年 六月 初一 午时");
    EXPECT_FALSE(window->leapMonthBox->isChecked());
    EXPECT_FALSE(window->leapMonthBox->isEnabled());
}

TEST_F(DetailRefreshTest, LunarInputOfTheLeapMonthGoesToItsGregorianDay)
{
    showLunar(2009, 5, 1, true);
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2009, 6, 23, 12));
    EXPECT_TRUE(window->leapMonthBox->isChecked());
    EXPECT_EQ(label2(), "二○○九年 闰五月 初一 午时");
    EXPECT_EQ(window->dayBox->spinMaximum(), 29);
    EXPECT_EQ(label1(), "公元2009-06-23 12:00:00");

    showLunar(2009, 5, 5, false); // 端午 of 2009
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2009, 5, 28, 12));
    EXPECT_FALSE(window->leapMonthBox->isChecked());
    EXPECT_EQ(label2(), "二○○九年 五月 初五 午时");
}

TEST_F(DetailRefreshTest, ALeapTickForAYearWithoutOneIsCorrectedByTheRefresh)
{
    showLunar(2010, 5, 5, true); // 2010 has no leap month; 端午 fell on 16 June
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2010, 6, 16, 12));
    EXPECT_FALSE(window->leapMonthBox->isChecked());
    EXPECT_EQ(label2(), "二○一○年 五月 初五 午时");
}

TEST_F(DetailRefreshTest, LunarInputNamesTheMonthAndDayItShows)
{
    struct Case {
        int month;
        int day;
        QString names;
    };
    const Case cases[] = {{1, 10, " 正月 初十 "},  {2, 11, " 二月 十一 "},  {10, 19, " 十月 十九 "},
                          {11, 20, " 冬月 二十 "}, {12, 21, " 腊月 廿一 "}, {9, 29, " 九月 廿九 "},
                          {8, 30, " 八月 廿九 "}}; // the eighth month has 29 days: 30 is its last
    for (const Case& entry : cases) {
        showLunar(2009, entry.month, entry.day, false);
        EXPECT_TRUE(label2().contains(entry.names))
            << entry.month << "/" << entry.day << " " << label2().toStdString();
    }
}

TEST_F(DetailRefreshTest, TheDayBoxOfLunarInputSpinsToTheMonthsLength)
{
    showLunar(2009, 12, 1, false); // 腊月 of 2009: 15 January to 13 February 2010
    EXPECT_EQ(window->dayBox->spinMaximum(), 30);
    EXPECT_EQ(state.model.selectedMoment, makeDateTime(2010, 1, 15, 12));
    showLunar(2009, 5, 1, true);
    EXPECT_EQ(window->dayBox->spinMaximum(), 29);
}

TEST_F(DetailRefreshTest, TheSignsChangeAtMidnightOfTheirFirstDay)
{
    const std::pair<DateTimeParts, QString> cases[] = {
        {{2009, 3, 19, 23, 59}, "双鱼座"},  {{2009, 3, 20, 0, 0}, "白羊座"},
        {{2009, 12, 20, 23, 59}, "射手座"}, {{2009, 12, 21, 0, 0}, "摩羯座"},
        {{2009, 1, 19, 23, 59}, "摩羯座"},  {{2009, 1, 20, 0, 0}, "宝瓶座"}};
    for (const auto& [at, sign] : cases) {
        showGregorian(at.year, at.month, at.day, at.hour, at.minute);
        EXPECT_TRUE(label4().startsWith(sign + "  星期"))
            << at.month << "/" << at.day << " " << label4().toStdString();
    }
}

TEST_F(DetailRefreshTest, TheFourPillarsEndWithTwoSpaces)
{
    for (int hour : {0, 11, 23}) {
        showGregorian(1999, 12, 31, hour, 0);
        const QStringList parts = pillars().split("  ");
        ASSERT_EQ(parts.size(), 5) << pillars().toStdString();
        EXPECT_EQ(parts.last(), "");
        for (int pillar = 0; pillar < 4; ++pillar)
            EXPECT_EQ(parts.at(pillar).size(), 2) << pillars().toStdString();
    }
}

TEST_F(DetailRefreshTest, TypingAnHourRefreshesThePanelThroughTheHoursHandler)
{
    showGregorian(2009, 1, 26, 10, 30);
    window->hourBox->selectAll();
    QTest::keyClicks(window->hourBox, "2");
    EXPECT_EQ(label2(), "二○○九年 正月 初一 丑时");
    QTest::keyClicks(window->hourBox, "3");
    EXPECT_EQ(label2(), "二○○九年 正月 初一 子时");
    EXPECT_EQ(label1(), "公元2009-01-26 23:30:00");
}

TEST_F(DetailRefreshTest, TheLateHourOfTheRatTakesTheNextDaysStem)
{
    showGregorian(2024, 2, 10, 23, 30); // 甲辰 day; the next is 乙巳, whose 子 hour is 丙子
    EXPECT_EQ(pillars(), "甲辰  丙寅  甲辰  丙子  ");
    EXPECT_EQ(label2(), "二○二四年 正月 初一 子时") << "the lunar day stays the civil one";
}

} // namespace
