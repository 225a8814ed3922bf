#include "data/official_days.h"

#include "data/official_days_table.h"

#include <algorithm>
#include <tuple>

namespace {

auto orderOf(const lunarcal::CivilDate& date)
{
    return std::tie(date.year, date.month, date.day);
}

} // namespace

bool officialDaysCover(std::int32_t year)
{
    const OfficialYears years = officialDayYears();
    return year >= years.first && year <= years.last;
}

std::optional<OfficialDay> officialDayOf(lunarcal::CivilDate date)
{
    const std::span<const OfficialDayEntry> entries = officialDayEntries();
    const auto found = std::lower_bound(entries.begin(), entries.end(), date,
                                        [](const OfficialDayEntry& entry, const lunarcal::CivilDate& wanted) {
                                            return orderOf(entry.date) < orderOf(wanted);
                                        });
    if (found == entries.end() || found->date != date) {
        return std::nullopt;
    }
    return OfficialDay{found->kind, std::string_view{found->holiday}};
}

std::vector<DatedOfficialDay> officialDaysOfYear(std::int32_t year)
{
    const std::span<const OfficialDayEntry> entries = officialDayEntries();
    const auto first =
        std::partition_point(entries.begin(), entries.end(),
                             [year](const OfficialDayEntry& entry) { return entry.date.year < year; });
    std::vector<DatedOfficialDay> days;
    for (auto entry = first; entry != entries.end() && entry->date.year == year; ++entry) {
        days.push_back({entry->date, OfficialDay{entry->kind, std::string_view{entry->holiday}}});
    }
    return days;
}
