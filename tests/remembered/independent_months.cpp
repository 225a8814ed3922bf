#include "independent_months.h"

#include "reference_files.h"

#include <gtest/gtest.h>
#include <unicode/ucal.h>

#include <algorithm>
#include <memory>

namespace {

constexpr lunarcal::CivilDay unixEpochDay = 2440588;
constexpr double millisecondsPerDay = 86400000.0;
constexpr double noonInChinaAsUtc = 4 * 3600000.0; // 12:00 UTC+8
// ICU counts Chinese years from 2637 BCE.
constexpr std::int32_t icuYearOffset = 2637;

struct CalendarCloser {
    void operator()(UCalendar* calendar) const { ucal_close(calendar); }
};

} // namespace

MonthList referenceMonths()
{
    MonthList months;
    for (const reference::LunarMonth& listed : reference::lunarMonths()) {
        const lunarcal::CivilDay first =
            lunarcal::civilDayOf({listed.firstDay.year, listed.firstDay.month, listed.firstDay.day});
        months[{listed.lunarYear, listed.number, listed.isLeap}] = {first, listed.days};
    }
    return months;
}

MonthList icuMonths(std::int32_t firstYear, std::int32_t lastYear)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCalendar, CalendarCloser> calendar{
        ucal_open(u"UTC", -1, "zh@calendar=chinese", UCAL_DEFAULT, &status)};
    if (U_FAILURE(status)) {
        ADD_FAILURE() << "ICU has no Chinese calendar: " << u_errorName(status);
        return {};
    }
    MonthList months;
    MonthKey current{};
    const lunarcal::CivilDay last = lunarcal::civilDayOf({lastYear + 1, 3, 31});
    for (lunarcal::CivilDay day = lunarcal::civilDayOf({firstYear, 1, 1}); day <= last; ++day) {
        ucal_setMillis(calendar.get(), (day - unixEpochDay) * millisecondsPerDay + noonInChinaAsUtc, &status);
        const MonthKey key{ucal_get(calendar.get(), UCAL_EXTENDED_YEAR, &status) - icuYearOffset,
                           ucal_get(calendar.get(), UCAL_MONTH, &status) + 1,
                           ucal_get(calendar.get(), UCAL_IS_LEAP_MONTH, &status) != 0};
        if (ucal_get(calendar.get(), UCAL_DATE, &status) == 1)
            current = key;
        if (current == key && key.lunarYear >= firstYear && key.lunarYear <= lastYear) {
            IndependentMonth& month = months[key];
            month.firstDay = month.length == 0 ? day : month.firstDay;
            ++month.length;
        }
    }
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return months;
}

std::optional<lunarcal::CivilDay> independentOccurrence(const MonthList& months, const DayRule& rule,
                                                        std::int32_t year)
{
    auto month = months.find({year, rule.month, rule.leapMonth});
    if (month == months.end() && rule.leapMonth)
        month = months.find({year, rule.month, false});
    if (month == months.end())
        return std::nullopt;
    return month->second.firstDay + std::min(rule.day, month->second.length) - 1;
}
