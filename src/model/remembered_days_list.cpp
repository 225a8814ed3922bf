#include "model/remembered_days_list.h"

#include "remembered/day_occurrence.h"
#include "remembered/day_rule_text.h"

#include <algorithm>
#include <limits>

namespace {

RememberedDayRow rowOf(const StoredDay& stored, lunarcal::CivilDay today)
{
    RememberedDayRow row{stored, ruleTextSince(stored.day.rule), std::nullopt, std::nullopt};
    if (const std::optional<lunarcal::CivilDay> next = nextOccurrence(stored.day, today)) {
        row.nextDate = lunarcal::civilDateOf(*next);
        row.daysLeft = *next - today;
    }
    return row;
}

} // namespace

std::vector<RememberedDayRow> rememberedDayRows(const std::vector<StoredDay>& days, lunarcal::CivilDay today)
{
    std::vector<RememberedDayRow> rows;
    rows.reserve(days.size());
    for (const StoredDay& stored : days)
        rows.push_back(rowOf(stored, today));
    std::stable_sort(rows.begin(), rows.end(), [](const RememberedDayRow& a, const RememberedDayRow& b) {
        return a.daysLeft.value_or(std::numeric_limits<std::int32_t>::max()) <
            b.daysLeft.value_or(std::numeric_limits<std::int32_t>::max());
    });
    return rows;
}
