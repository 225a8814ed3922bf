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

// Delta T is taken at the TT date; it changes by well under a millisecond in the
// minute or hours between the TT and the UT date.
LocalJulianDay localFromTerrestrialTime(double julianDayTT)
{
    const double universal = julianDayTT - deltaTSeconds(decimalYear(julianDayTT)) / secondsPerDay;
    return universal + chinaStandardTimeOffsetDays;
}

}  // namespace lunarcal
