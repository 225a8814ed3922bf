#include "app/global_tables.h"
#include "ui/window_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

template <typename Table> bool allEmpty(const Table& table)
{
    return std::all_of(table.begin(), table.end(),
                       [](const auto& entry) { return entry == decltype(entry){}; });
}

// A state as it looks once the program has run for a while.
WindowState usedState()
{
    WindowState state;
    const std::string longText(200, 'x');
    state.settingsFile = longText;
    state.shownTextPanel = longText;
    state.model.selectedMoment = 36526;
    state.model.options.officer = true;
    state.tables.MonthBranchTable.at(12) = longText;
    state.tables.DayOfficerTable.at(1) = "建";
    state.tables.OfficerAdviceTable.at(6) = longText;
    state.tables.LunarYearTable.at(180) = longText;
    state.tables.MansionTable.at(28) = "轸";
    state.tables.MansionGoodFlags.at(14) = 1;
    state.tables.MansionVerseTable.at(1) = longText;
    return state;
}

void expectEveryTableEmpty(const WindowState& state)
{
    EXPECT_TRUE(allEmpty(state.tables.MonthBranchTable));
    EXPECT_TRUE(allEmpty(state.tables.DayOfficerTable));
    EXPECT_TRUE(allEmpty(state.tables.OfficerAdviceTable));
    EXPECT_TRUE(allEmpty(state.tables.LunarYearTable));
    EXPECT_TRUE(allEmpty(state.tables.MansionTable));
    EXPECT_TRUE(allEmpty(state.tables.MansionGoodFlags));
    EXPECT_TRUE(allEmpty(state.tables.MansionVerseTable));
}

TEST(GlobalTablesTest, AllocationEmptiesEveryTable)
{
    WindowState state = usedState();
    allocateGlobalTables(state);
    expectEveryTableEmpty(state);
}

TEST(GlobalTablesTest, ReleaseEmptiesEveryTextAndTable)
{
    WindowState state = usedState();
    releaseGlobals(state);

    expectEveryTableEmpty(state);
    EXPECT_TRUE(state.settingsFile.empty());
    EXPECT_LT(state.settingsFile.capacity(), 200u) << "the text's storage is given back";
    EXPECT_TRUE(state.shownTextPanel.empty());
    EXPECT_EQ(state.model, WindowModel{});
}

} // namespace
