// Every lunar month of the independent list 1881..2060 against the calendar.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lunarcal/chinese_calendar.h"
#include "lunarcal/civil_day.h"
#include "reference_files.h"

namespace lunarcal {
namespace {

// "first_day lunar_year month leap days", tab-separated, after a header line.
std::map<std::int32_t, std::vector<ChineseMonth>> readReferenceMonths(std::ifstream& file)
{
    std::map<std::int32_t, std::vector<ChineseMonth>> byLunarYear;
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        CivilDate first;
        ChineseMonth month;
        int leap = 0;
        if (std::sscanf(line.c_str(), "%d-%d-%d\t%d\t%d\t%d\t%d", &first.year, &first.month, &first.day,
                        &month.lunarYear, &month.number, &leap, &month.length) != 7) {
            ADD_FAILURE() << "unreadable line: " << line;
            continue;
        }
        month.firstDay = civilDayOf(first);
        month.isLeap = leap == 1;
        byLunarYear[month.lunarYear].push_back(month);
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
    const auto path = reference::referenceFile("lunar-months-1881-2060.tsv");
    if (!path) {
        GTEST_SKIP() << "lunar-months-1881-2060.tsv is not in the reference folder";
    }
    std::ifstream file(*path);
    const auto reference = readReferenceMonths(file);
    ASSERT_FALSE(reference.empty());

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
