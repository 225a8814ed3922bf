#include "data/month_branch_table.h"

#include <array>
#include <string_view>

#include "app/app_state.h"

namespace {

constexpr std::array<std::string_view, 12> monthBranches{
    "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"};

} // namespace

void buildMonthBranchTable(AppState& state)
{
    for (int entry = 1; entry <= state.MonthBranchTable.length; ++entry) {
        state.MonthBranchTable.at(entry) = monthBranches.at(static_cast<std::size_t>(entry - 1));
    }
}
