#pragma once

// The list of every remembered day, as the window shows it for changing and
// removing them: name, rule, next date and the days until it.

#include "lunarcal/civil_day.h"
#include "remembered/day_folder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RememberedDayRow {
    StoredDay stored;
    std::string rule;     // 农历八月十五（1960年起）
    // Both empty when the rule names no later day; 0 days on the day itself.
    std::optional<lunarcal::CivilDate> nextDate;
    std::optional<std::int32_t> daysLeft;

    friend bool operator==(const RememberedDayRow&, const RememberedDayRow&) = default;
};

// The soonest first (today's days on top); days without a next date last,
// each group in the folder's order.
std::vector<RememberedDayRow> rememberedDayRows(const std::vector<StoredDay>& days, lunarcal::CivilDay today);
