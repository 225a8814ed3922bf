#include "data/official_days.h"

#include "data/official_days_files.h"

namespace {

const LoadedOfficialDays& loaded()
{
    static const LoadedOfficialDays days = loadOfficialDays(officialDaysPlaces());
    return days;
}

} // namespace

bool officialDaysCover(std::int32_t year)
{
    return loaded().store.covers(year);
}

std::vector<OfficialYears> officialYearRanges()
{
    return loaded().store.yearRanges();
}

std::optional<OfficialDay> officialDayOf(lunarcal::CivilDate date)
{
    return loaded().store.dayOf(date);
}

std::vector<DatedOfficialDay> officialDaysOfYear(std::int32_t year)
{
    return loaded().store.daysOfYear(year);
}

std::string officialDaysSourceOf(std::int32_t year)
{
    return loaded().store.sourceOf(year);
}

const std::vector<OfficialDaysFileProblem>& officialDaysProblems()
{
    return loaded().problems;
}

const std::vector<OfficialDaysFileProblem>& officialDaysWarnings()
{
    return loaded().warnings;
}
