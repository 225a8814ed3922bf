#include "cli_format.h"

#include <cmath>
#include <cstdio>

#include "lunarcal/moment_days.h"

namespace {

constexpr long secondsPerDay = 86400;

}  // namespace

std::string dateText(const lunarcal::CivilDate& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string momentText(lunarcal::LocalJulianDay moment)
{
    lunarcal::CivilDay day = lunarcal::civilDayOfMoment(moment);
    long second = std::lround((moment - lunarcal::startOfCivilDay(day)) * secondsPerDay);
    if (second >= secondsPerDay) {
        ++day;
        second -= secondsPerDay;
    }
    char time[32];
    std::snprintf(time, sizeof time, " %02ld:%02ld:%02ld", second / 3600, second / 60 % 60, second % 60);
    return dateText(lunarcal::civilDateOf(day)) + time;
}
