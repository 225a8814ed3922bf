// Where remembered days fall, against lunar months computed outside the
// program: every rule form (each month, leap or not, days 1, 15, 29 and 30)
// in every lunar year 1901..2099.

#include "independent_months.h"
#include "remembered/day_occurrence.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using lunarcal::CivilDay;
using lunarcal::civilDayOf;

constexpr std::array<std::int32_t, 4> checkedDays{1, 15, 29, 30};

// A day that no calendar has changed.
RememberedDay unchanged(const DayRule& rule)
{
    return {"u", "x", rule};
}

// Compares every rule form in lunar years `first`..`last`; returns the months
// whose rules disagreed.
std::set<MonthKey> disagreeingMonths(const MonthList& months, std::int32_t first, std::int32_t last)
{
    std::set<MonthKey> disagreeing;
    for (std::int32_t year = first; year <= last; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            for (const bool leap : {false, true}) {
                for (const std::int32_t day : checkedDays) {
                    const DayRule rule{DayCalendar::lunar, month, day, leap, first};
                    if (occurrenceIn(rule, year) != independentOccurrence(months, rule, year))
                        disagreeing.insert({year, month, leap && months.contains({year, month, true})});
                }
            }
        }
    }
    return disagreeing;
}

TEST(DayOccurrence, EveryLunarRuleFallsAsTheIndependentListHasIt1901To2060)
{
    const MonthList months = referenceMonths();
    ASSERT_EQ(months.size(), 2226u);
    EXPECT_EQ(disagreeingMonths(months, 1901, 2060), std::set<MonthKey>{});
}

TEST(DayOccurrence, EveryLunarRuleFallsAsIcuHasIt2061To2099SaveTheOneNewMoonAtMidnight)
{
    const MonthList months = icuMonths(2061, 2099);
    ASSERT_GT(months.size(), 39u * 12);
    // ICU's astronomy puts the new moon of 2070-03-12 23:52:18 UTC+8 after
    // midnight: its second month begins a day late and its first is a day longer.
    const std::set<MonthKey> icuLate{{2070, 1, false}, {2070, 2, false}};
    EXPECT_EQ(disagreeingMonths(months, 2061, 2099), icuLate);
}

struct Case {
    const char* what;
    DayRule rule;
    std::int32_t year;
    lunarcal::CivilDate expected;
};

void PrintTo(const Case& known, std::ostream* out)
{
    *out << known.what;
}

class KnownOccurrence : public ::testing::TestWithParam<Case> {};

TEST_P(KnownOccurrence, FallsOnItsDay)
{
    const Case& known = GetParam();
    EXPECT_EQ(occurrenceIn(known.rule, known.year), civilDayOf(known.expected)) << known.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, KnownOccurrence,
    ::testing::Values(
        Case{"中秋 2024", {DayCalendar::lunar, 8, 15, false, 1990}, 2024, {2024, 9, 17}},
        Case{"a lunar year's last month falls in the next Gregorian year", {DayCalendar::lunar, 12, 8, false, 2000},
             2024, {2025, 1, 7}},
        Case{"30th of 2024's month 4, of 29 days: its 29th", {DayCalendar::lunar, 4, 30, false, 2000}, 2024,
             {2024, 6, 5}},
        Case{"leap month 2 of 2023 holds it", {DayCalendar::lunar, 2, 10, true, 2000}, 2023, {2023, 3, 31}},
        Case{"the regular month 2 of 2023 only once", {DayCalendar::lunar, 2, 10, false, 2000}, 2023, {2023, 3, 1}},
        Case{"leap month 2 in 2024, which has none: its month 2", {DayCalendar::lunar, 2, 10, true, 2000}, 2024,
             {2024, 3, 19}},
        Case{"leap month 11 of 2033, a year that has it", {DayCalendar::lunar, 11, 1, true, 2000}, 2033,
             {2033, 12, 22}},
        Case{"Gregorian 02-29 in a leap year", {DayCalendar::gregorian, 2, 29, false, 2000}, 2024, {2024, 2, 29}},
        Case{"Gregorian 02-29 in a common year: 02-28", {DayCalendar::gregorian, 2, 29, false, 2000}, 2023,
             {2023, 2, 28}},
        Case{"1900 is a common year", {DayCalendar::gregorian, 2, 29, false, 1896}, 1900, {1900, 2, 28}},
        Case{"2000 is a leap year", {DayCalendar::gregorian, 2, 29, false, 1896}, 2000, {2000, 2, 29}}));

TEST(DayOccurrence, NothingFallsBeforeTheFirstYear)
{
    const DayRule rule{DayCalendar::lunar, 1, 1, false, 2025};
    EXPECT_EQ(occurrenceIn(rule, 2024), std::nullopt);
    EXPECT_EQ(occurrenceIn(rule, 2025), civilDayOf({2025, 1, 29}));
}

TEST(DayOccurrence, TheYearsEndsAnswerWithoutHarm)
{
    const DayRule lunar{DayCalendar::lunar, 12, 30, false, 100};
    EXPECT_TRUE(occurrenceIn(lunar, 100).has_value());
    EXPECT_TRUE(occurrenceIn(lunar, 9998).has_value());
    const DayRule gregorian{DayCalendar::gregorian, 12, 31, false, 100};
    EXPECT_EQ(occurrenceIn(gregorian, 10000), std::nullopt);
    EXPECT_EQ(nextOccurrence(unchanged(gregorian), civilDayOf({9999, 12, 31})), civilDayOf({9999, 12, 31}));
    EXPECT_EQ(nextOccurrence(unchanged({DayCalendar::lunar, 12, 30, false, 9998}), civilDayOf({9999, 12, 31})),
              std::nullopt);
}

TEST(DayOccurrence, TheNextOccurrenceIsTodayOrLater)
{
    const DayRule rule{DayCalendar::lunar, 12, 8, false, 1990};
    EXPECT_EQ(nextOccurrence(unchanged(rule), civilDayOf({2025, 1, 7})), civilDayOf({2025, 1, 7}));
    EXPECT_EQ(nextOccurrence(unchanged(rule), civilDayOf({2025, 1, 8})), civilDayOf({2026, 1, 26}));
    EXPECT_EQ(nextOccurrence(unchanged({DayCalendar::lunar, 1, 1, false, 2030}), civilDayOf({2025, 1, 1})),
              civilDayOf({2030, 2, 3}));
}

TEST(DayOccurrence, OccurrencesBetweenTwoDaysComeSoonestFirst)
{
    const std::vector<RememberedDay> days{{"a", "腊八", {DayCalendar::lunar, 12, 8, false, 2000}},
                                          {"b", "元旦", {DayCalendar::gregorian, 1, 1, false, 2000}},
                                          {"c", "春节", {DayCalendar::lunar, 1, 1, false, 2000}}};
    const std::vector<Occurrence> found =
        occurrencesBetween(days, civilDayOf({2024, 12, 20}), civilDayOf({2026, 1, 26}));
    const std::vector<Occurrence> expected{{civilDayOf({2025, 1, 1}), 2025, 1},
                                           {civilDayOf({2025, 1, 7}), 2024, 0},
                                           {civilDayOf({2025, 1, 29}), 2025, 2},
                                           {civilDayOf({2026, 1, 1}), 2026, 1},
                                           {civilDayOf({2026, 1, 26}), 2025, 0}};
    EXPECT_EQ(found, expected);
}

// 腊八 from 2000 as a phone changed it: 2024's (2025-01-07) removed, 2025's
// (2026-01-26) moved to 2026-01-01 under a name of its own.
RememberedDay changedLabaDay()
{
    return {"a", "腊八", {DayCalendar::lunar, 12, 8, false, 2000},
            {{2024, std::nullopt, ""}, {2025, civilDayOf({2026, 1, 1}), "腊八（提前）"}}};
}

TEST(DayOccurrence, ARemovedOccurrenceIsGoneAndAMovedOneFallsOnItsNewDayUnderItsName)
{
    const std::vector<RememberedDay> days{changedLabaDay(), {"b", "元旦", {DayCalendar::gregorian, 1, 1, false, 2000}}};
    const std::vector<Occurrence> found =
        occurrencesBetween(days, civilDayOf({2024, 12, 20}), civilDayOf({2027, 1, 15}));
    const std::vector<Occurrence> expected{{civilDayOf({2025, 1, 1}), 2025, 1},
                                           {civilDayOf({2026, 1, 1}), 2025, 0},
                                           {civilDayOf({2026, 1, 1}), 2026, 1},
                                           {civilDayOf({2027, 1, 1}), 2027, 1},
                                           {civilDayOf({2027, 1, 15}), 2026, 0}};
    EXPECT_EQ(found, expected);
    std::vector<std::string> names;
    for (const Occurrence& occurrence : found)
        names.push_back(occurrenceName(days, occurrence));
    EXPECT_EQ(names, (std::vector<std::string>{"元旦", "腊八（提前）", "元旦", "元旦", "腊八"}));
}

TEST(DayOccurrence, AnOccurrenceMovedIntoAnotherYearIsFoundThere)
{
    const std::vector<RememberedDay> days{
        {"a", "x", {DayCalendar::gregorian, 12, 31, false, 2000}, {{2024, civilDayOf({2030, 6, 1}), ""}}}};
    EXPECT_EQ(occurrencesBetween(days, civilDayOf({2030, 6, 1}), civilDayOf({2030, 6, 1})),
              (std::vector<Occurrence>{{civilDayOf({2030, 6, 1}), 2024, 0}}));
    EXPECT_EQ(occurrencesBetween(days, civilDayOf({2024, 12, 31}), civilDayOf({2024, 12, 31})),
              std::vector<Occurrence>{});
}

TEST(DayOccurrence, TheNextOccurrenceSkipsARemovedOneAndFindsAMovedOne)
{
    const RememberedDay day = changedLabaDay();
    EXPECT_EQ(nextOccurrence(day, civilDayOf({2024, 12, 20})), civilDayOf({2026, 1, 1}));
    EXPECT_EQ(nextOccurrence(day, civilDayOf({2026, 1, 2})), civilDayOf({2027, 1, 15}));
    RememberedDay everyYearRemoved = day;
    for (std::int32_t year = 2024; year <= 2030; ++year)
        everyYearRemoved.changes.push_back({year, std::nullopt, ""});
    everyYearRemoved.changes.erase(everyYearRemoved.changes.begin(), everyYearRemoved.changes.begin() + 2);
    EXPECT_EQ(nextOccurrence(everyYearRemoved, civilDayOf({2024, 12, 20})), occurrenceIn(day.rule, 2031));
}

} // namespace
