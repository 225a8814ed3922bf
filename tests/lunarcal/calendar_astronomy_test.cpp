#include "lunarcal/calendar_astronomy.h"

#include <gtest/gtest.h>

#include "lunarcal/moment_days.h"

namespace lunarcal {
namespace {

CivilDate dateOfMoment(LocalJulianDay moment)
{
    return civilDateOf(civilDayOfMoment(moment));
}

TEST(WinterSolsticeDay, KnownDays)
{
    EXPECT_EQ(civilDateOf(winterSolsticeDay(2022)), (CivilDate{2022, 12, 22}));
    EXPECT_EQ(civilDateOf(winterSolsticeDay(2023)), (CivilDate{2023, 12, 22}));
    EXPECT_EQ(civilDateOf(winterSolsticeDay(2024)), (CivilDate{2024, 12, 21}));
}

TEST(NewMoonBefore, IsTheLastOneStrictlyBefore)
{
    // The new moon of 2024-02-10 06:59 UTC+8 opened the lunar year 2024.
    const LocalJulianDay startOfNewYear = startOfCivilDay(civilDayOf({2024, 2, 10}));
    EXPECT_EQ(dateOfMoment(newMoonBefore(startOfNewYear)), (CivilDate{2024, 1, 11}));
    EXPECT_EQ(dateOfMoment(newMoonBefore(startOfNewYear + 1.0)), (CivilDate{2024, 2, 10}));
    const LocalJulianDay newMoon = newMoonBefore(startOfNewYear + 1.0);
    EXPECT_LT(newMoon, startOfNewYear + 1.0);
    EXPECT_EQ(newMoonBefore(newMoon), newMoonBefore(startOfNewYear));
}

TEST(MonthElevenNewMoon, ASolsticeOnTheMonthsLastDayStaysInThatMonth)
{
    // The solstice of 2022-12-22 05:48 fell on the day before the next new moon.
    EXPECT_EQ(dateOfMoment(monthElevenNewMoon(winterSolsticeDay(2022))), (CivilDate{2022, 11, 24}));
    EXPECT_EQ(dateOfMoment(monthElevenNewMoon(winterSolsticeDay(2023))), (CivilDate{2023, 12, 13}));
}

TEST(MonthStartsBetween, FourteenStartsAroundALeapYear)
{
    const std::vector<CivilDay> starts = monthStartsBetween(winterSolsticeDay(2022), winterSolsticeDay(2023));
    ASSERT_EQ(starts.size(), 14u);
    EXPECT_EQ(civilDateOf(starts.front()), (CivilDate{2022, 11, 24}));
    EXPECT_EQ(civilDateOf(starts[4]), (CivilDate{2023, 3, 22}));
    EXPECT_EQ(civilDateOf(starts.back()), (CivilDate{2023, 12, 13}));
    EXPECT_EQ(monthStartsBetween(winterSolsticeDay(2023), winterSolsticeDay(2024)).size(), 13u);
}

TEST(MonthSpanEndingIn, LeapEleventhMonthOf2033OpensTheSpanOf2034)
{
    const MonthSpan span = monthSpanEndingIn(solarTermsOf(2034));
    ASSERT_EQ(span.months().size(), 13u);
    const ChineseMonth& leap = span.months()[1];
    EXPECT_EQ(civilDateOf(leap.firstDay), (CivilDate{2033, 12, 22}));
    EXPECT_EQ(leap.lunarYear, 2033);
    EXPECT_EQ(leap.number, 11);
    EXPECT_TRUE(leap.isLeap);
    EXPECT_EQ(leap.length, 29);
    EXPECT_EQ(span.months()[3].number, 1);
    EXPECT_EQ(span.months()[3].lunarYear, 2034);
}

}  // namespace
}  // namespace lunarcal
