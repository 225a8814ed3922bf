#include "data/day_facts.h"
#include "data/day_texts.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct TooltipCase {
    lunarcal::CivilDate date;
    std::string_view tooltip;
};

void PrintTo(const TooltipCase& day, std::ostream* out)
{
    *out << day.date.year << '-' << day.date.month << '-' << day.date.day;
}

class DayTooltip : public testing::TestWithParam<TooltipCase> { };

TEST_P(DayTooltip, CountsToTheNextHolidayAndSaysWhichYearIsNotAnnounced)
{
    EXPECT_EQ(dayTooltip(GetParam().date, dayFactsOf(GetParam().date)), GetParam().tooltip);
}

// The countdown after the official day, the notice after the countdown, so
// that lines added after the tooltip (the tray's remembered days) stay last.
INSTANTIATE_TEST_SUITE_P(
    Days, DayTooltip,
    testing::Values(TooltipCase{{2026, 9, 20},
                                "2026-09-20 星期日\n农历八月初十 丙午马年\n班：国庆节\n距中秋节还有5天\n"
                                "下一节气：秋分，还有3天"},
                    // An announced year whose last break has begun counts to the law's
                    // 1 January of a year not announced, and says so.
                    TooltipCase{{2026, 10, 1},
                                "2026-10-01 星期四\n农历八月廿一 丙午马年\n国庆节\n休：国庆节\n"
                                "距元旦还有92天\n2027年放假安排尚未公布\n下一节气：寒露，还有7天"},
                    TooltipCase{{2026, 12, 14},
                                "2026-12-14 星期一\n农历冬月初六 丙午马年\n距元旦还有18天\n"
                                "2027年放假安排尚未公布\n下一节气：冬至，还有8天"},
                    TooltipCase{{2027, 3, 1},
                                "2027-03-01 星期一\n农历正月廿四 丁未羊年\n距清明节还有35天\n"
                                "2027年放假安排尚未公布\n下一节气：惊蛰，还有5天"},
                    // Before the first announcement known, none is awaited.
                    TooltipCase{{2003, 9, 1},
                                "2003-09-01 星期一\n农历八月初五 癸未羊年\n距国庆节还有30天\n"
                                "下一节气：白露，还有7天"},
                    // No holiday and no term after the calendar's last day.
                    TooltipCase{{9999, 12, 31},
                                "9999-12-31 星期五\n农历腊月初二 己亥猪年\n节气：小寒\n"
                                "9999年放假安排尚未公布"}));

} // namespace
