#include "data/month_branch_table.h"

#include <array>
#include <string_view>

#include "core/calendar_tables.h"
#include "data/fill_table.h"

namespace {

constexpr std::array<std::string_view, 12> monthBranches{
    "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥", "子", "丑"};

} // namespace

void buildMonthBranchTable(CalendarTables& tables)
{
    fillTable(tables.MonthBranchTable, monthBranches);
}
