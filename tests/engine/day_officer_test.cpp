#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "engine/date_time_parts.h"
#include "engine/almanac_tables.h"
#include "engine/day_officer.h"

namespace {

// The entry of an officer, 0 for none.
std::int32_t indexOf(const std::optional<DayOfficer>& officer)
{
    return officer ? officer->officerIndex : 0;
}


struct OfficerCase {
    std::int32_t year, month, day;
    const char* officer;
    const char* reason;
};

void PrintTo(const OfficerCase& c, std::ostream* out)
{
    *out << c.year << "-" << c.month << "-" << c.day << " (" << c.reason << ")";
}

// Day pillars counted from 戊午, the day of 2000-01-01 (60-day cycle); term
// dates of the almanacs. The officer is the day branch's distance from the
// month branch, plus one.
constexpr std::array officerCases{
    // 戊午 in the 子 month, before 小寒 on 2000-01-06.
    OfficerCase{2000, 1, 1, "破", "午 six after 子"},
    OfficerCase{2000, 1, 5, "开", "戌 in the 子 month"},
    OfficerCase{2000, 1, 6, "开", "小寒 at 09:00 opens 丑 on its own day: repeated"},
    OfficerCase{2000, 1, 7, "闭", "子 in the 丑 month"},
    OfficerCase{2000, 1, 8, "建", "丑 day in the 丑 month"},
    OfficerCase{2000, 1, 9, "除", "the day after 建"},
    // 2024: 小寒 on 01-06 04:49 of the same year (2023's fell on the 5th,
    // 2025's on the 5th), 立春 on 02-04 16:27.
    OfficerCase{2024, 1, 5, "定", "戊辰 in the 子 month"},
    OfficerCase{2024, 1, 6, "定", "己巳 in the 丑 month: repeated on 小寒"},
    OfficerCase{2024, 1, 7, "执", "庚午"},
    OfficerCase{2024, 2, 1, "破", "乙未 before 立春 still counts to 丑"},
    OfficerCase{2024, 2, 3, "成", "丁酉 in the 丑 month"},
    OfficerCase{2024, 2, 4, "成", "戊戌 in the 寅 month: repeated on 立春"},
    OfficerCase{2024, 2, 5, "收", "己亥"},
    OfficerCase{2024, 2, 8, "建", "壬寅 day in the 寅 month"},
    OfficerCase{2024, 2, 9, "除", "the day after 建"},
    // 立春 2017 came at 23:34 on 02-03, after 22:59:59: the 3rd stays in the
    // 丑 month and the repetition moves to the 4th.
    OfficerCase{2017, 2, 2, "危", "庚申 in the 丑 month"},
    OfficerCase{2017, 2, 3, "成", "辛酉, still the 丑 month at 22:59:59"},
    OfficerCase{2017, 2, 4, "成", "壬戌 in the 寅 month: repeated"},
    OfficerCase{2017, 2, 5, "收", "癸亥"},
    // 小寒 2019 came at 23:39 on 01-05.
    OfficerCase{2019, 1, 5, "满", "壬寅, still the 子 month at 22:59:59"},
    OfficerCase{2019, 1, 6, "满", "癸卯 in the 丑 month: repeated"},
    // 693960 days, a whole number of 60-day cycles, before 2000-01-01: 戊午
    // again, in the 子 month that ends with 小寒 a few days later.
    OfficerCase{100, 1, 1, "破", "戊午 in the 子 month"},
};

class DayOfficerOfDate : public ::testing::Test, public ::testing::WithParamInterface<OfficerCase> {};

TEST_P(DayOfficerOfDate, NamesTheOfficerAndKeepsItsEntry)
{
    const OfficerCase c = GetParam();
    const std::optional<DayOfficer> officer = dayOfficer(c.year, c.month, c.day);
    ASSERT_TRUE(officer);
    EXPECT_EQ(officer->name, c.officer);
    ASSERT_GE(officer->officerIndex, 1);
    ASSERT_LE(officer->officerIndex, 12);
    EXPECT_EQ(officerName(officer->officerIndex), officer->name);
    EXPECT_EQ(officer->auspicious, isAuspiciousOfficer(officer->name));
}

INSTANTIATE_TEST_SUITE_P(Almanac, DayOfficerOfDate, ::testing::ValuesIn(officerCases));

// Across whole years the officers follow one a day, except that each
// Gregorian month has exactly one day repeating the day before: the day its
// month-opening term takes effect (terms fall on the 3rd to the 9th).
TEST(DayOfficer, EachMonthRepeatsOneDayAndOtherwiseAdvancesByOne)
{
    for (const std::int32_t year : {1901, 1916, 1947, 2017, 2019, 2024, 2048}) {
        std::int32_t previous = indexOf(dayOfficer(year - 1, 12, 31));
        for (std::int32_t month = 1; month <= 12; ++month) {
            std::int32_t repeats = 0;
            for (std::int32_t day = 1; day <= daysInMonth(year, month); ++day) {
                const std::int32_t current = indexOf(dayOfficer(year, month, day));
                if (current == previous) {
                    ++repeats;
                } else {
                    EXPECT_EQ(current, previous % 12 + 1) << year << "-" << month << "-" << day;
                }
                previous = current;
            }
            EXPECT_EQ(repeats, 1) << year << "-" << month;
        }
    }
}

TEST(DayOfficer, EveryDateOfTheRangeGivesAnEntryOfTheTable)
{
    const DateTime first = makeDateTime(100, 1, 1);
    const DateTime last = makeDateTime(9999, 12, 31);
    constexpr double step = 3653.0;  // about ten years, so that every month and weekday comes round
    for (DateTime moment = first; moment <= last; moment += step) {
        const DateTimeParts date = partsOf(moment);
        const std::int32_t index = indexOf(dayOfficer(date.year, date.month, date.day));
        ASSERT_GE(index, 1) << date.year << "-" << date.month << "-" << date.day;
        ASSERT_LE(index, 12) << date.year << "-" << date.month << "-" << date.day;
    }
    const std::int32_t lastIndex = indexOf(dayOfficer(9999, 12, 31));
    EXPECT_GE(lastIndex, 1);
    EXPECT_LE(lastIndex, 12);
}

TEST(DayOfficer, FieldsOutsideTheirRangesAreLimitedToARealDate)
{
    EXPECT_EQ(indexOf(dayOfficer(10000, 13, 40)), indexOf(dayOfficer(9999, 12, 31)));
    EXPECT_EQ(indexOf(dayOfficer(2023, 2, 30)), indexOf(dayOfficer(2023, 2, 28)));
    EXPECT_EQ(indexOf(dayOfficer(99, 0, 0)), indexOf(dayOfficer(100, 1, 1)));
}

TEST(MonthOpeningTerm, JanuaryTakesMinorColdOtherMonthsTheirOddTerm)
{
    constexpr std::array<std::int32_t, 12> terms{23, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    for (std::int32_t month = 1; month <= 12; ++month) {
        EXPECT_EQ(monthOpeningTerm(month), terms.at(month - 1)) << month;
    }
    EXPECT_EQ(monthOpeningTerm(0), 23);
    EXPECT_EQ(monthOpeningTerm(13), 21);
}

TEST(OfficerPosition, CountsFromTheMonthBranchAroundTheCycle)
{
    struct Case {
        std::int32_t monthBranch, dayBranch, officer;
    };
    constexpr std::array cases{Case{1, 1, 1},  Case{1, 2, 2},   Case{1, 12, 12}, Case{12, 12, 1},
                               Case{12, 1, 2}, Case{12, 11, 12}, Case{5, 4, 12},  Case{11, 5, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(officerPosition(c.monthBranch, c.dayBranch), c.officer) << c.monthBranch << "," << c.dayBranch;
    }
}

TEST(OfficerPosition, NoOfficerForAPositionOutsideTheTable)
{
    constexpr std::array<std::array<std::int32_t, 2>, 6> outside{
        {{0, 5}, {5, 0}, {0, 0}, {13, 1}, {1, 13}, {-1, 12}}};
    for (const auto& [monthBranch, dayBranch] : outside) {
        EXPECT_EQ(officerPosition(monthBranch, dayBranch), std::nullopt) << monthBranch << "," << dayBranch;
    }
}

TEST(BranchPillars, PositionOfThePillarsLastCharacter)
{
    struct Case {
        const char* pillar;
        std::int32_t position;
    };
    constexpr std::array cases{Case{"戊午", 5},  Case{"丙寅", 1}, Case{"丙子", 11}, Case{"乙丑", 12},
                               Case{"子", 11},   Case{"", 0},     Case{"午戊", 0},  Case{"午 ", 0},
                               Case{"寅卯x", 0}, Case{"xx", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(branchPosition(c.pillar), c.position) << c.pillar;
    }
}

TEST(BranchPillars, OfficerOfPillarsOrNoneWhenAPillarEndsInNoBranch)
{
    EXPECT_EQ(officerPositionOfPillars("丙子", "戊午"), 7);
    EXPECT_EQ(officerPositionOfPillars("丙寅", "壬寅"), 1);
    EXPECT_EQ(officerPositionOfPillars("", "戊午"), std::nullopt);
    EXPECT_EQ(officerPositionOfPillars("丙子", "戊"), std::nullopt);
    EXPECT_EQ(officerPositionOfPillars("丙子", "午?"), std::nullopt);
}

TEST(DayOfficer, SixOfficersAreAuspicious)
{
    constexpr std::array<bool, 12> auspicious{false, true,  false, false, true, true,
                                              false, true,  true,  false, true, false};
    for (std::int32_t entry = 1; entry <= 12; ++entry) {
        EXPECT_EQ(isAuspiciousOfficer(officerName(entry)), auspicious.at(entry - 1))
            << officerName(entry);
    }
    EXPECT_FALSE(isAuspiciousOfficer(""));
    EXPECT_FALSE(isAuspiciousOfficer("危宿"));
}

}  // namespace
