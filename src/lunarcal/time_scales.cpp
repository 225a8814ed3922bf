#include "lunarcal/time_scales.h"

namespace lunarcal {
namespace {

constexpr double decimalYearEpoch = 2451544.5;  // 2000-01-01 00:00
constexpr double daysPerDecimalYear = 365.2425;
constexpr double secondsPerDay = 86400.0;

}  // namespace

double decimalYear(double julianDay)
{
    return 2000.0 + (julianDay - decimalYearEpoch) / daysPerDecimalYear;
}

double terrestrialTimeFromLocal(LocalJulianDay moment)
{
    const double universal = moment - chinaStandardTimeOffsetDays;
    return universal + deltaTSeconds(decimalYear(universal)) / secondsPerDay;
}

// Delta T belongs to the UT date, which is not known yet: a first estimate from
// the TT date is refined once. Far from the present (Delta T of days, changing by
// tens of seconds a year) the first estimate alone would be 0.4 s off.
LocalJulianDay localFromTerrestrialTime(double julianDayTT)
{
    const double estimate = julianDayTT - deltaTSeconds(decimalYear(julianDayTT)) / secondsPerDay;
    const double universal = julianDayTT - deltaTSeconds(decimalYear(estimate)) / secondsPerDay;
    return universal + chinaStandardTimeOffsetDays;
}

}  // namespace lunarcal
