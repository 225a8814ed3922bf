#include "engine/day_officer.h"

#include <algorithm>
#include <array>

#include "engine/almanac_tables.h"
#include "engine/date_time_parts.h"
#include "engine/gbk_text.h"
#include "engine/lunar_service.h"

namespace {

// A branch is one character, two bytes wide in the GBK measure.
constexpr std::int32_t branchWidth = 2;

constexpr std::array<std::string_view, 6> auspiciousOfficers{"除", "定", "执", "危", "成", "开"};

// On the day of a month-opening term the pillars are read late in the day:
// a term before this time already opens the new month on its own day.
DateTime pillarMomentOf(const DateTimeParts& date)
{
    const std::int32_t termDay = dayOf(solarTermMoment(date.year, monthOpeningTerm(date.month)));
    if (date.day == termDay) {
        return makeDateTime(date.year, date.month, date.day, 22, 59, 59);
    }
    return makeDateTime(date.year, date.month, date.day);
}

} // namespace

std::int32_t monthOpeningTerm(std::int32_t month)
{
    constexpr std::int32_t minorColdTerm = 23;
    const std::int32_t limitedMonth = std::clamp(month, 1, 12);
    return limitedMonth == 1 ? minorColdTerm : 2 * limitedMonth - 3;
}

std::int32_t branchPosition(std::string_view pillar)
{
    const std::string branch = gbkRight(pillar, branchWidth);
    for (std::int32_t entry = 1; entry <= monthBranchCount; ++entry) {
        if (monthBranchName(entry) == branch) {
            return entry;
        }
    }
    return 0;
}

std::optional<std::int32_t> officerPosition(std::int32_t monthBranch, std::int32_t dayBranch)
{
    const auto isEntry = [](std::int32_t position) { return position >= 1 && position <= monthBranchCount; };
    if (!isEntry(monthBranch) || !isEntry(dayBranch)) {
        return std::nullopt;
    }
    const std::int32_t position = dayBranch - monthBranch + 1;
    return position <= 0 ? position + monthBranchCount : position;
}

std::optional<std::int32_t> officerPositionOfPillars(std::string_view monthPillar, std::string_view dayPillar)
{
    return officerPosition(branchPosition(monthPillar), branchPosition(dayPillar));
}

std::optional<DayOfficer> dayOfficer(std::int32_t year, std::int32_t month, std::int32_t day)
{
    const StemBranchNames pillars = stemBranchNames(pillarMomentOf(partsOf(makeDateTime(year, month, day))));
    const std::optional<std::int32_t> position = officerPositionOfPillars(pillars.month, pillars.day);
    if (!position) {
        return std::nullopt;
    }
    const std::string_view name = officerName(*position);
    return DayOfficer{*position, std::string{name}, isAuspiciousOfficer(name)};
}

bool isAuspiciousOfficer(std::string_view officerName)
{
    return std::find(auspiciousOfficers.begin(), auspiciousOfficers.end(), officerName) != auspiciousOfficers.end();
}
