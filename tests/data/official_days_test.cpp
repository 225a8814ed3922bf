#include "data/official_days.h"
#include "data/official_days_table.h"
#include "data/workday.h"
#include "engine/date_time_parts.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using lunarcal::CivilDate;

std::int32_t weekdayOfDate(CivilDate date)
{
    return weekdayOf(makeDateTime(date.year, date.month, date.day));
}

bool isWeekend(CivilDate date)
{
    const std::int32_t weekday = weekdayOfDate(date);
    return weekday == 1 || weekday == 7;
}

TEST(OfficialDays, CoverTheAnnouncedYearsOnly)
{
    const std::vector<OfficialYears> ranges = officialYearRanges();
    ASSERT_EQ(ranges.size(), 1u);
    const OfficialYears years = ranges.front();
    EXPECT_EQ(years.first, 2004);
    EXPECT_EQ(years.last, 2026);
    EXPECT_FALSE(officialDaysCover(years.first - 1));
    EXPECT_TRUE(officialDaysCover(years.first));
    EXPECT_TRUE(officialDaysCover(years.last));
    EXPECT_FALSE(officialDaysCover(years.last + 1));
}

// The embedded table is what the lookup's binary search relies on: dates in
// order, each once, each inside the covered years, and every covered year
// present (a year without a single entry would be a lost announcement).
TEST(OfficialDays, TableIsInDateOrderInsideTheCoveredYears)
{
    const std::span<const OfficialDayEntry> entries = officialDayEntries();
    ASSERT_FALSE(entries.empty());
    std::set<std::int32_t> years;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const CivilDate& date = entries[index].date;
        EXPECT_TRUE(officialDaysCover(date.year)) << date.year;
        EXPECT_FALSE(std::string_view{entries[index].holiday}.empty());
        years.insert(date.year);
        if (index > 0) {
            const CivilDate& before = entries[index - 1].date;
            EXPECT_LT(std::tie(before.year, before.month, before.day),
                      std::tie(date.year, date.month, date.day))
                << date.year << '-' << date.month << '-' << date.day;
        }
    }
    const OfficialYears builtIn = builtInOfficialDayYears();
    EXPECT_EQ(years.size(), static_cast<std::size_t>(builtIn.last - builtIn.first + 1));
}

// A make-up workday is by its nature a Saturday or a Sunday; anything else in
// the data is a mistake in a source or a settlement.
TEST(OfficialDays, MakeUpWorkdaysFallOnWeekends)
{
    for (const OfficialDayEntry& entry : officialDayEntries()) {
        if (entry.kind == OfficialDayKind::makeUpWork) {
            EXPECT_TRUE(isWeekend(entry.date))
                << entry.date.year << '-' << entry.date.month << '-' << entry.date.day;
        }
    }
}

CivilDate dayAfter(CivilDate date)
{
    if (date.day < daysInMonth(date.year, date.month)) {
        return {date.year, date.month, date.day + 1};
    }
    return date.month < 12 ? CivilDate{date.year, date.month + 1, 1} : CivilDate{date.year + 1, 1, 1};
}

CivilDate dayBefore(CivilDate date)
{
    if (date.day > 1) {
        return {date.year, date.month, date.day - 1};
    }
    return date.month > 1 ? CivilDate{date.year, date.month - 1, daysInMonth(date.year, date.month - 1)}
                          : CivilDate{date.year - 1, 12, 31};
}

// A break is every day from its first to its last, the weekend days it joins
// included ("与周末连休"): a Saturday or a Sunday next to a listed rest day is
// listed too, unless it is worked, so no weekend day of a break goes unnamed.
TEST(OfficialDays, EveryWeekendDayJoinedToABreakIsListed)
{
    for (const OfficialDayEntry& entry : officialDayEntries()) {
        if (entry.kind != OfficialDayKind::rest) {
            continue;
        }
        for (const CivilDate neighbour : {dayBefore(entry.date), dayAfter(entry.date)}) {
            if (isWeekend(neighbour) && officialDaysCover(neighbour.year)) {
                EXPECT_TRUE(officialDayOf(neighbour)) << neighbour.year << '-' << neighbour.month << '-'
                                                      << neighbour.day << " next to " << entry.holiday;
            }
        }
    }
}

struct DayCase {
    CivilDate date;
    WorkdayAnswer answer;
    std::string_view holiday; // empty: an ordinary day
};

void PrintTo(const DayCase& day, std::ostream* out)
{
    *out << day.date.year << '-' << day.date.month << '-' << day.date.day;
}

class OfficialDayCases : public testing::TestWithParam<DayCase> { };

TEST_P(OfficialDayCases, AnswerAndHolidayName)
{
    const DayCase& day = GetParam();
    EXPECT_EQ(workdayAnswer(day.date), day.answer);
    const std::optional<OfficialDay> official = officialDayOf(day.date);
    EXPECT_EQ(official ? official->holiday : std::string_view{}, day.holiday);
}

INSTANTIATE_TEST_SUITE_P(
    Announcements, OfficialDayCases,
    testing::Values(DayCase{{2026, 10, 1}, WorkdayAnswer::restDay, "国庆节"}, // a Thursday off
                    DayCase{{2026, 2, 14}, WorkdayAnswer::workday, "春节"}, // a Saturday worked
                    DayCase{{2026, 9, 20}, WorkdayAnswer::workday, "国庆节"}, // a Sunday worked
                    DayCase{{2026, 3, 7}, WorkdayAnswer::restDay, ""}, // an ordinary Saturday
                    DayCase{{2026, 3, 9}, WorkdayAnswer::workday, ""}, // an ordinary Monday
                    DayCase{{2004, 1, 1}, WorkdayAnswer::restDay, "元旦"}, // the first day known
                    DayCase{{2004, 1, 2}, WorkdayAnswer::workday, ""}, // 元旦 of 2004 was one day
                    DayCase{{2004, 5, 9}, WorkdayAnswer::workday, "劳动节"}, // a Sunday worked
                    DayCase{{2007, 12, 29}, WorkdayAnswer::workday, "元旦"}, // by the notice for 2008
                    DayCase{{2009, 10, 3}, WorkdayAnswer::restDay, "中秋节"}, // inside 国庆节's period
                    DayCase{{2010, 12, 31}, WorkdayAnswer::workday, ""},
                    DayCase{{2026, 12, 31}, WorkdayAnswer::workday, ""}, // the last day known
                    // Settled against the announcements where the first source was wrong.
                    DayCase{{2020, 1, 31}, WorkdayAnswer::restDay, "春节"}, // the extended holiday of 2020
                    DayCase{{2020, 2, 1}, WorkdayAnswer::restDay, "春节"}, // no longer worked
                    DayCase{{2015, 9, 3}, WorkdayAnswer::restDay, "抗战胜利纪念日"},
                    DayCase{{2013, 10, 12}, WorkdayAnswer::workday, "国庆节"},
                    DayCase{{2012, 10, 8}, WorkdayAnswer::workday, ""},
                    DayCase{{2019, 5, 5}, WorkdayAnswer::workday, "劳动节"}, // as changed in March 2019
                    // The weekend days a break joins are days of the break.
                    DayCase{{2024, 6, 8}, WorkdayAnswer::restDay, "端午节"}, // "6月10日放假，与周末连休"
                    DayCase{{2024, 6, 9}, WorkdayAnswer::restDay, "端午节"},
                    DayCase{{2023, 12, 30}, WorkdayAnswer::restDay, "元旦"}, // 元旦 of 2024
                    DayCase{{2021, 1, 3}, WorkdayAnswer::restDay, "元旦"}, // "1月1日至3日放假，共3天"
                    DayCase{{2020, 2, 2}, WorkdayAnswer::restDay, "春节"}, // the extension's last day
                    DayCase{{2016, 12, 31}, WorkdayAnswer::restDay, "元旦"}, // 元旦 of 2017
                    DayCase{{2015, 4, 4}, WorkdayAnswer::restDay, "清明节"},
                    DayCase{{2015, 9, 5}, WorkdayAnswer::restDay, "抗战胜利纪念日"}, // "9月3日至5日调休放假"
                    DayCase{{2015, 9, 6}, WorkdayAnswer::workday, "抗战胜利纪念日"},
                    DayCase{{2015, 9, 26}, WorkdayAnswer::restDay, "中秋节"}, // joined to 9/27, a Sunday
                    DayCase{{2023, 9, 30}, WorkdayAnswer::restDay, "国庆节"}, // 中秋节 is 9/29 alone
                    DayCase{{2003, 12, 31}, WorkdayAnswer::notCovered, ""},
                    DayCase{{2027, 1, 1}, WorkdayAnswer::notCovered, ""},
                    DayCase{{100, 1, 1}, WorkdayAnswer::notCovered, ""}));

} // namespace
