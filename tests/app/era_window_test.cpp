// The detail panel names the selected day in its reign era, as the lunar
// line's tooltip, for the days the window covers that an era holds.

#include "started_window.h"
#include "window_driver.h"

#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

namespace {

struct EraCase {
    const char* year;
    const char* month;
    const char* day;
    const char* era;
};

class EraWindowTest : public ::testing::TestWithParam<EraCase> { };

TEST_P(EraWindowTest, TheLunarLineNamesTheTypedDayInItsEra)
{
    const EraCase& c = GetParam();
    StartedWindow started;
    const WindowDriver user(*started.window);
    user.typeInto(started.window->yearBox, QString::fromUtf8(c.year));
    user.leave(started.window->yearBox);
    user.typeInto(started.window->monthBox, QString::fromUtf8(c.month));
    user.leave(started.window->monthBox);
    user.typeInto(started.window->dayBox, QString::fromUtf8(c.day));
    user.leave(started.window->dayBox);

    QLabel* lunarLine = started.window->findChild<QLabel*>(QStringLiteral("标签2"));
    ASSERT_NE(lunarLine, nullptr);
    EXPECT_EQ(lunarLine->toolTip(), QString::fromUtf8(c.era)) << c.year << "-" << c.month << "-" << c.day;
}

INSTANTIATE_TEST_SUITE_P(Days, EraWindowTest,
                         ::testing::Values(EraCase{"1901", "2", "19", "清光绪二十七年正月初一"},
                                           EraCase{"1911", "10", "10", "清宣统三年八月十九"},
                                           EraCase{"1912", "1", "1", "清宣统三年十一月十三"},
                                           EraCase{"1912", "2", "18", "民国元年二月十八日"},
                                           EraCase{"1949", "9", "30", "民国三十八年九月三十日"},
                                           EraCase{"1949", "10", "1", ""},
                                           EraCase{"2024", "2", "10", ""}));

}  // namespace
