#include "engine/day_mansion.h"

#include "engine/almanac_tables.h"
#include "engine/date_time_parts.h"

namespace {

// Entry of 胃, the mansion of 2000-01-01.
constexpr std::int32_t referenceMansion = 17;

} // namespace

std::int32_t mansionPosition(std::int32_t daysFromReference)
{
    // The remainder is taken first and floored, so that no count can overflow
    // and days before the reference continue the cycle backwards.
    const std::int32_t cycleDay = (daysFromReference % mansionCount + mansionCount) % mansionCount;
    return (cycleDay + referenceMansion - 1) % mansionCount + 1;
}

std::int32_t mansionPositionOf(std::int32_t year, std::int32_t month, std::int32_t day)
{
    return mansionPosition(wholeDaysBetween(makeDateTime(2000, 1, 1), makeDateTime(year, month, day)));
}

DayMansion dayMansion(std::int32_t year, std::int32_t month, std::int32_t day)
{
    const std::int32_t index = mansionPositionOf(year, month, day);
    return {index, std::string{mansionName(index)}, isAuspiciousMansion(index)};
}
