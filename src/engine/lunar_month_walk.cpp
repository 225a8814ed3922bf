#include "engine/lunar_month_walk.h"

#include <array>

#include "engine/lunar_year_row.h"

namespace {

// The months that one code digit stands for: the regular month, then the leap
// month that may follow it.
struct CodedMonth {
    std::int32_t code;
    bool isLeap;
    std::int32_t length;
};

constexpr std::array<CodedMonth, 10> codedMonths{{
    {0, false, 29}, {4, false, 29}, {5, false, 29},
    {1, false, 30}, {8, false, 30}, {9, false, 30},
    {4, true, 29},  {8, true, 29},
    {5, true, 30},  {9, true, 30},
}};

} // namespace

LunarMonthDay findLunarMonthDay(std::string_view row, std::int32_t dayOfYear)
{
    std::int32_t daysPassed = 0;
    LunarMonthDay lastMonth;
    std::int32_t daysBeforeLastMonth = 0;
    for (std::int32_t month = 1; month <= 12; ++month) {
        const std::int32_t code = lunarMonthCode(row, month);
        for (const CodedMonth& coded : codedMonths) {
            if (coded.code != code) {
                continue;
            }
            if (dayOfYear - daysPassed <= coded.length) {
                return {month, dayOfYear - daysPassed, coded.isLeap, coded.length};
            }
            lastMonth = {month, 0, coded.isLeap, coded.length};
            daysBeforeLastMonth = daysPassed;
            daysPassed += coded.length;
        }
    }
    lastMonth.day = dayOfYear - daysBeforeLastMonth;
    return lastMonth;
}
