#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "lunarcal/astronomy.h"
#include "lunarcal/civil_day.h"
#include "lunarcal/solar_term_names.h"

namespace lunarcal {

// The 24 term moments of one Gregorian year, numbered as solarTermNameOf
// numbers them (23 and 24 are the terms of January).
class SolarTermsOfYear {
public:
    SolarTermsOfYear(std::int32_t year, const std::array<LocalJulianDay, solarTermCount>& moments);

    std::int32_t year() const { return year_; }

    // Term `n`; a number outside 1..24 is limited to that range.
    LocalJulianDay moment(std::int32_t n) const;

    // The number of the term whose moment falls on the civil day, if any.
    std::optional<std::int32_t> termOnDay(CivilDay day) const;

private:
    std::int32_t year_;
    std::array<LocalJulianDay, solarTermCount> moments_;
    std::array<CivilDay, solarTermCount> days_;  // kept, as each painted cell asks for them
};

}  // namespace lunarcal
