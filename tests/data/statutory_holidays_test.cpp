#include "data/statutory_holidays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lunarcal::CivilDate;

// "春节 2027-02-05 | 清明节 ...": the whole year in one comparable text.
std::string lawYearText(std::int32_t year)
{
    std::string text;
    for (const StatutoryHoliday& holiday : statutoryHolidaysOf(year)) {
        const CivilDate& date = holiday.firstDayOff;
        text += std::string{text.empty() ? "" : " | "} + std::string{holiday.name} + " " +
            std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
    }
    return text;
}

struct LawYear {
    std::int32_t year;
    std::string_view holidays;
};

void PrintTo(const LawYear& law, std::ostream* out)
{
    *out << law.year;
}

class StatutoryHolidays : public testing::TestWithParam<LawYear> { };

TEST_P(StatutoryHolidays, TheLawInForceGivesTheYearsFirstDaysOff)
{
    EXPECT_EQ(lawYearText(GetParam().year), GetParam().holidays);
}

// 春节 from 正月初一 (1950-2007, 2014-2024) or from 除夕 (2008-2013, from 2025);
// 清明节, 端午节 and 中秋节 only from 2008. The lunar dates are those of the
// calendars as issued (2010: 正月初一 on 2-14; 2027: on 2-6).
INSTANTIATE_TEST_SUITE_P(
    Years, StatutoryHolidays,
    testing::Values(LawYear{1949, ""},
                    LawYear{1950, "元旦 1950-1-1 | 春节 1950-2-17 | 劳动节 1950-5-1 | 国庆节 1950-10-1"},
                    // 中秋节 of 2003 fell on 9-11, and was no holiday yet.
                    LawYear{2003, "元旦 2003-1-1 | 春节 2003-2-1 | 劳动节 2003-5-1 | 国庆节 2003-10-1"},
                    LawYear{2010,
                            "元旦 2010-1-1 | 春节 2010-2-13 | 清明节 2010-4-5 | 劳动节 2010-5-1 | "
                            "端午节 2010-6-16 | 中秋节 2010-9-22 | 国庆节 2010-10-1"},
                    LawYear{2024,
                            "元旦 2024-1-1 | 春节 2024-2-10 | 清明节 2024-4-4 | 劳动节 2024-5-1 | "
                            "端午节 2024-6-10 | 中秋节 2024-9-17 | 国庆节 2024-10-1"},
                    LawYear{2027,
                            "元旦 2027-1-1 | 春节 2027-2-5 | 清明节 2027-4-5 | 劳动节 2027-5-1 | "
                            "端午节 2027-6-9 | 中秋节 2027-9-15 | 国庆节 2027-10-1"},
                    // 中秋节 on 1 October: the fixed holiday first.
                    LawYear{2031,
                            "元旦 2031-1-1 | 春节 2031-1-22 | 清明节 2031-4-5 | 劳动节 2031-5-1 | "
                            "端午节 2031-6-24 | 国庆节 2031-10-1 | 中秋节 2031-10-1"},
                    LawYear{10000, ""}));

} // namespace
