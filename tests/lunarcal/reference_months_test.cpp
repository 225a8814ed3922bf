// Every lunar month of the independent list 1881..2060 against the calendar.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lunarcal/chinese_calendar.h"
#include "lunarcal/civil_day.h"
#include "reference_files.h"

namespace lunarcal {
namespace {

// The reference months grouped by lunar year, in the calendar's own form.
std::map<std::int32_t, std::vector<ChineseMonth>> referenceMonthsByLunarYear()
{
    std::map<std::int32_t, std::vector<ChineseMonth>> byLunarYear;
    for (const reference::LunarMonth& listed : reference::lunarMonths()) {
        const CivilDate first{listed.firstDay.year, listed.firstDay.month, listed.firstDay.day};
        byLunarYear[listed.lunarYear].push_back(
            {civilDayOf(first), listed.lunarYear, listed.number, listed.isLeap, listed.days});
    }
    return byLunarYear;
}

std::string describe(const ChineseMonth& month)
{
    const CivilDate first = civilDateOf(month.firstDay);
    std::ostringstream text;
    text << first.year << "-" << first.month << "-" << first.day << " year " << month.lunarYear << " month "
         << month.number << (month.isLeap ? " leap" : "") << " of " << month.length << " days";
    return text.str();
}

TEST(ReferenceMonths, EveryMonthOf1881To2060IsReproduced)
{
    const auto reference = referenceMonthsByLunarYear();
    ASSERT_EQ(reference.size(), 180u);

    ChineseCalendar calendar;
    std::size_t compared = 0;
    std::size_t differing = 0;
    for (const auto& [lunarYear, expected] : reference) {
        const std::vector<ChineseMonth> computed = calendar.monthsOfLunarYear(lunarYear);
        const std::size_t count = std::max(expected.size(), computed.size());
        for (std::size_t i = 0; i < count; ++i) {
            const std::string want = i < expected.size() ? describe(expected[i]) : "no month";
            const std::string got = i < computed.size() ? describe(computed[i]) : "no month";
            ++compared;
            if (want != got) {
                ++differing;
                ADD_FAILURE() << "lunar year " << lunarYear << ", month at " << i << ": expected " << want
                              << ", computed " << got;
            }
        }
    }
    std::printf("compared %zu months of lunar years %d..%d: %zu differ\n", compared, reference.begin()->first,
                reference.rbegin()->first, differing);
}

}  // namespace
}  // namespace lunarcal
