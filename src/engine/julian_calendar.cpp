#include "engine/julian_calendar.h"

#include <chrono>

namespace {

// The arithmetic counts years from 1 March, so the leap day is the last day
// of a year and the month lengths from March repeat every five months (153
// days), and it counts days from 1 March of the year -4800 (Julian Day Number
// -32082), early enough that every count is positive.
constexpr std::int32_t daysPerFourYears = 1461;
constexpr std::int32_t daysPerFiveMonths = 153;
constexpr std::int32_t marchBasedEpoch = 32083;

bool isJulianLeapYear(std::int32_t year)
{
    return year % 4 == 0;
}

std::int32_t julianMonthLength(std::int32_t year, std::int32_t month)
{
    constexpr std::int32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isJulianLeapYear(year) ? 29 : lengths[month - 1];
}

lunarcal::CivilDay dayOfRealJulianDate(const lunarcal::CivilDate& date)
{
    const std::int32_t march = (14 - date.month) / 12;
    const std::int32_t year = date.year + 4800 - march;
    const std::int32_t month = date.month + 12 * march - 3;
    return date.day + (daysPerFiveMonths * month + 2) / 5 + 365 * year + year / 4 - marchBasedEpoch;
}

bool isRealGregorianDate(const lunarcal::CivilDate& date)
{
    using namespace std::chrono;
    return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                          day{static_cast<unsigned>(date.day)}}
        .ok();
}

}  // namespace

bool isBeforeGregorianReform(lunarcal::CivilDay day)
{
    return day < lunarcal::civilDayOf(firstGregorianDate);
}

lunarcal::CivilDate julianDateOf(lunarcal::CivilDay day)
{
    const std::int32_t count = day + marchBasedEpoch - 1;
    const std::int32_t year = (4 * count + 3) / daysPerFourYears;
    const std::int32_t dayOfYear = count - daysPerFourYears * year / 4;
    const std::int32_t month = (5 * dayOfYear + 2) / daysPerFiveMonths;
    return {year - 4800 + month / 10, month + 3 - 12 * (month / 10),
            dayOfYear - (daysPerFiveMonths * month + 2) / 5 + 1};
}

std::optional<lunarcal::CivilDay> dayOfJulianDate(const lunarcal::CivilDate& date)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > julianMonthLength(date.year, date.month)) {
        return std::nullopt;
    }
    return dayOfRealJulianDate(date);
}

lunarcal::CivilDate historicalDateOf(lunarcal::CivilDay day)
{
    return isBeforeGregorianReform(day) ? julianDateOf(day) : lunarcal::civilDateOf(day);
}

std::optional<lunarcal::CivilDay> dayOfHistoricalDate(const lunarcal::CivilDate& date)
{
    const std::optional<lunarcal::CivilDay> julian = dayOfJulianDate(date);
    if (julian && isBeforeGregorianReform(*julian)) {
        return julian;
    }
    if (isRealGregorianDate(date) && !isBeforeGregorianReform(lunarcal::civilDayOf(date))) {
        return lunarcal::civilDayOf(date);
    }
    return std::nullopt;
}
