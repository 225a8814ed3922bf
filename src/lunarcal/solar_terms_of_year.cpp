/*
 * Stores one year's 24 term moments and, once at construction, the civil day of each. termOnDay is
 * then a search over 24 stored days with no conversion per query.
 */
#include "lunarcal/solar_terms_of_year.h"

#include <algorithm>

#include "lunarcal/moment_days.h"

namespace lunarcal {

SolarTermsOfYear::SolarTermsOfYear(std::int32_t year, const std::array<LocalJulianDay, solarTermCount>& moments)
    : year_(year), moments_(moments), days_{}
{
    std::transform(moments_.begin(), moments_.end(), days_.begin(), civilDayOfMoment);
}

LocalJulianDay SolarTermsOfYear::moment(std::int32_t n) const
{
    // Clamping makes 0 read term 1 and 30 read term 24.
    return moments_[static_cast<std::size_t>(std::clamp(n, 1, solarTermCount) - 1)];
}

std::optional<std::int32_t> SolarTermsOfYear::termOnDay(CivilDay day) const
{
    const auto found = std::find(days_.begin(), days_.end(), day);
    if (found == days_.end()) {
        return std::nullopt;
    }
    // Index plus one is the term number; if two terms shared a day, the lower number is returned.
    return static_cast<std::int32_t>(found - days_.begin()) + 1;
}

}  // namespace lunarcal
