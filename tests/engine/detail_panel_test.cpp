#include <gtest/gtest.h>

#include <string>

#include "engine/date_time_parts.h"
#include "engine/detail_panel.h"

namespace {

// The panel of a moment as one value: each part shown only within the
// years the typed year opens.
TEST(DetailPanel, PartsFollowTheTypedYear)
{
    struct Case {
        DateTime moment;
        std::int32_t gateYear;
        bool sign;
        bool pillars;
    };
    const Case cases[] = {
        {makeDateTime(2024, 2, 10, 10, 30), 2024, true, true},
        {makeDateTime(1880, 6, 1), 1880, false, false},
        {makeDateTime(1900, 6, 1), 1900, true, false},
        {makeDateTime(2049, 6, 1), 2049, true, false},
        {makeDateTime(2061, 1, 1), 2061, false, false},
        // Lunar 2060-12-20 lies in 2061; the typed year 2060 still opens the sign.
        {makeDateTime(2061, 1, 20), 2060, true, false},
    };
    for (const Case& c : cases) {
        const DetailPanel panel = detailPanelOf(c.moment, c.gateYear);
        EXPECT_EQ(panel.tableYear, c.sign) << c.gateYear;
        EXPECT_EQ(!panel.signLine.empty(), c.sign) << c.gateYear;
        EXPECT_EQ(!panel.pillarLine.empty(), c.pillars) << c.gateYear;
        EXPECT_EQ(!panel.lunarLine.empty(), c.pillars) << c.gateYear;
        EXPECT_EQ(!panel.zodiac.empty(), c.pillars) << c.gateYear;
        EXPECT_EQ(panel.selectedMoment, c.moment);
    }
}

TEST(DetailPanel, TheLinesOfOneMoment)
{
    // The first day of the leap eleventh month of 2033, in the 丑 hour.
    const DetailPanel panel = detailPanelOf(makeDateTime(2033, 12, 22, 2, 0), 2033);
    EXPECT_EQ(panel.momentLine, "公元2033-12-22 02:00:00");
    EXPECT_EQ(panel.lunarLine, "二○三三年 闰冬月 初一 丑时");
    EXPECT_EQ(panel.pillarLine, "癸丑  甲子  丁未  辛丑  ");
    EXPECT_EQ(panel.zodiac, "牛");
    EXPECT_EQ(panel.signLine, "摩羯座  星期四");
    EXPECT_EQ(panel.leapMark, "");
    EXPECT_TRUE(panel.converted);
    EXPECT_EQ(panel.convertedLunar, (LunarDate{2033, 11, 1, true}));
    EXPECT_EQ(detailPanelOf(makeDateTime(2024, 2, 29), 2024).leapMark, "闰年");
}

} // namespace
