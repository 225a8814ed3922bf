#include "lunarcal/solar_terms_of_year.h"

#include <algorithm>

#include "lunarcal/moment_days.h"

namespace lunarcal {

LocalJulianDay SolarTermsOfYear::moment(std::int32_t n) const
{
    return moments_[static_cast<std::size_t>(std::clamp(n, 1, solarTermCount) - 1)];
}

std::optional<std::int32_t> SolarTermsOfYear::termOnDay(CivilDay day) const
{
    for (std::int32_t n = 1; n <= solarTermCount; ++n) {
        if (civilDayOfMoment(moment(n)) == day) {
            return n;
        }
    }
    return std::nullopt;
}

}  // namespace lunarcal
