#include "data/official_days_store.h"

#include "data/official_days_table.h"

#include <algorithm>
#include <tuple>

namespace {

auto orderOf(const lunarcal::CivilDate& date)
{
    return std::tie(date.year, date.month, date.day);
}

OfficialDay officialDayOf(const ListedOfficialDay& listed)
{
    return OfficialDay{listed.kind, std::string_view{listed.holiday}};
}

} // namespace

OfficialDaysStore::OfficialDaysStore()
{
    const OfficialYears builtIn = builtInOfficialDayYears();
    for (std::int32_t year = builtIn.first; year <= builtIn.last; ++year) {
        years_[year];
    }
    for (const OfficialDayEntry& entry : officialDayEntries()) {
        years_[entry.date.year].days.push_back({entry.date, entry.kind, std::string{entry.holiday}});
    }
}

void OfficialDaysStore::replaceYears(const OfficialDaysText& text, const std::string& source)
{
    for (std::int32_t year = text.years.first; year <= text.years.last; ++year) {
        years_[year] = Year{source, {}};
    }
    for (const ListedOfficialDay& day : text.days) {
        years_[day.date.year].days.push_back(day);
    }
}

bool OfficialDaysStore::covers(std::int32_t year) const
{
    return years_.contains(year);
}

std::vector<OfficialYears> OfficialDaysStore::yearRanges() const
{
    std::vector<OfficialYears> ranges;
    for (const auto& [year, days] : years_) {
        if (!ranges.empty() && ranges.back().last + 1 == year) {
            ranges.back().last = year;
        } else {
            ranges.push_back({year, year});
        }
    }
    return ranges;
}

std::optional<OfficialDay> OfficialDaysStore::dayOf(lunarcal::CivilDate date) const
{
    const auto year = years_.find(date.year);
    if (year == years_.end()) {
        return std::nullopt;
    }
    const std::vector<ListedOfficialDay>& days = year->second.days;
    const auto found = std::lower_bound(days.begin(), days.end(), date,
                                        [](const ListedOfficialDay& listed, const lunarcal::CivilDate& wanted) {
                                            return orderOf(listed.date) < orderOf(wanted);
                                        });
    if (found == days.end() || found->date != date) {
        return std::nullopt;
    }
    return officialDayOf(*found);
}

std::vector<DatedOfficialDay> OfficialDaysStore::daysOfYear(std::int32_t year) const
{
    std::vector<DatedOfficialDay> days;
    const auto found = years_.find(year);
    if (found != years_.end()) {
        for (const ListedOfficialDay& listed : found->second.days) {
            days.push_back({listed.date, officialDayOf(listed)});
        }
    }
    return days;
}

std::string OfficialDaysStore::sourceOf(std::int32_t year) const
{
    const auto found = years_.find(year);
    return found == years_.end() ? std::string{} : found->second.source;
}
