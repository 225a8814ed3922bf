#include <gtest/gtest.h>

#include "engine/julian_calendar.h"

namespace {

struct JulianCase {
    lunarcal::CivilDate gregorian;
    lunarcal::CivilDate julian;
};

// Days whose two dates the reform and the leap rules fix: the reform itself,
// a Julian leap day the Gregorian calendar lacks, the start of the eras'
// table and the Gregorian 1900-02-28, after which the calendars are 13 days
// apart.
TEST(JulianCalendar, KnownDaysHaveTheirJulianDates)
{
    const JulianCase cases[] = {
        {{1582, 10, 15}, {1582, 10, 5}},  {{1582, 10, 14}, {1582, 10, 4}}, {{1500, 3, 10}, {1500, 2, 29}},
        {{1500, 3, 9}, {1500, 2, 28}},    {{1341, 1, 26}, {1341, 1, 18}},  {{1900, 2, 28}, {1900, 2, 16}},
        {{1900, 3, 1}, {1900, 2, 17}},    {{2000, 1, 1}, {1999, 12, 19}},  {{100, 3, 1}, {100, 3, 2}},
    };
    for (const JulianCase& c : cases) {
        const lunarcal::CivilDay day = lunarcal::civilDayOf(c.gregorian);
        EXPECT_EQ(julianDateOf(day), c.julian) << c.gregorian.year << "-" << c.gregorian.month;
        EXPECT_EQ(dayOfJulianDate(c.julian), day) << c.julian.year << "-" << c.julian.month;
    }
}

TEST(JulianCalendar, EveryDayOfTheYears100To9999GoesThereAndBack)
{
    const lunarcal::CivilDay first = lunarcal::civilDayOf({100, 1, 1});
    const lunarcal::CivilDay last = lunarcal::civilDayOf({9999, 12, 31});
    lunarcal::CivilDate previous = julianDateOf(first - 1);
    for (lunarcal::CivilDay day = first; day <= last; ++day) {
        const lunarcal::CivilDate date = julianDateOf(day);
        ASSERT_EQ(dayOfJulianDate(date), day);
        const bool nextInMonth = date.year == previous.year && date.month == previous.month &&
                                 date.day == previous.day + 1;
        const bool firstOfMonth = date.day == 1;
        ASSERT_TRUE(nextInMonth || firstOfMonth) << date.year << "-" << date.month << "-" << date.day;
        previous = date;
    }
}

TEST(JulianCalendar, DatesTheCalendarLacksHaveNoDay)
{
    for (const lunarcal::CivilDate date : {lunarcal::CivilDate{1501, 2, 29}, lunarcal::CivilDate{1500, 2, 30},
                                           lunarcal::CivilDate{1500, 4, 31}, lunarcal::CivilDate{1500, 13, 1},
                                           lunarcal::CivilDate{1500, 0, 1}, lunarcal::CivilDate{1500, 1, 0}}) {
        EXPECT_FALSE(dayOfJulianDate(date).has_value()) << date.year << "-" << date.month << "-" << date.day;
    }
}

// Historians write Julian dates up to 1582-10-04 and Gregorian ones from
// 1582-10-15; the ten days between never were.
TEST(JulianCalendar, HistoriansDatesSwitchCalendarsAtTheReform)
{
    const lunarcal::CivilDay reform = lunarcal::civilDayOf(firstGregorianDate);
    EXPECT_EQ(historicalDateOf(reform - 1), (lunarcal::CivilDate{1582, 10, 4}));
    EXPECT_EQ(historicalDateOf(reform), (lunarcal::CivilDate{1582, 10, 15}));
    EXPECT_EQ(dayOfHistoricalDate({1582, 10, 4}), reform - 1);
    EXPECT_EQ(dayOfHistoricalDate({1582, 10, 15}), reform);
    EXPECT_EQ(dayOfHistoricalDate({1500, 2, 29}), lunarcal::civilDayOf({1500, 3, 10}));
    EXPECT_EQ(dayOfHistoricalDate({1877, 6, 15}), lunarcal::civilDayOf({1877, 6, 15}));
    for (std::int32_t day = 5; day <= 14; ++day) {
        EXPECT_FALSE(dayOfHistoricalDate({1582, 10, day}).has_value()) << day;
    }
    EXPECT_FALSE(dayOfHistoricalDate({1700, 2, 29}).has_value());
    EXPECT_TRUE(isBeforeGregorianReform(reform - 1));
    EXPECT_FALSE(isBeforeGregorianReform(reform));
}

}  // namespace
