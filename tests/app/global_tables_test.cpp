#include "app/global_tables.h"
#include "core/app_state.h"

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
AppState usedState()
{
    AppState state;
    const std::string longText(200, 'x');
    state.titleText = longText;
    state.cellText = "初一";
    state.cellLunarMonthName = "正";
    state.cellSolarTerm = "立春";
    state.cellLunarFestival = "春节";
    state.cellGregorianFestival = "元旦";
    state.cellPillarText = "甲子";
    state.cellMarkText = "建";
    state.cellLunar = LunarDate{2000, 1, 1, true};
    state.cellDate = 36526;
    state.viewYear = 2000;
    state.entryHandlersMuted = 1;
    state.MonthBranchTable.at(12) = longText;
    state.DayOfficerTable.at(1) = "建";
    state.OfficerAdviceTable.at(6) = longText;
    state.LunarYearTable.at(180) = longText;
    state.MansionTable.at(28) = "轸";
    state.MansionGoodFlags.at(14) = 1;
    state.MansionVerseTable.at(1) = longText;
    return state;
}

void expectEveryTableEmpty(const AppState& state)
{
    EXPECT_TRUE(allEmpty(state.MonthBranchTable));
    EXPECT_TRUE(allEmpty(state.DayOfficerTable));
    EXPECT_TRUE(allEmpty(state.OfficerAdviceTable));
    EXPECT_TRUE(allEmpty(state.LunarYearTable));
    EXPECT_TRUE(allEmpty(state.MansionTable));
    EXPECT_TRUE(allEmpty(state.MansionGoodFlags));
    EXPECT_TRUE(allEmpty(state.MansionVerseTable));
}

TEST(GlobalTablesTest, AllocationEmptiesEveryTable)
{
    AppState state = usedState();
    allocateGlobalTables(state);
    expectEveryTableEmpty(state);
}

TEST(GlobalTablesTest, ReleaseEmptiesEveryTextAndTable)
{
    AppState state = usedState();
    releaseGlobals(state);

    expectEveryTableEmpty(state);
    EXPECT_TRUE(state.titleText.empty());
    EXPECT_LT(state.titleText.capacity(), 200u) << "the text's storage is given back";
    EXPECT_TRUE(state.cellText.empty());
    EXPECT_TRUE(state.cellLunarMonthName.empty());
    EXPECT_TRUE(state.cellSolarTerm.empty());
    EXPECT_TRUE(state.cellLunarFestival.empty());
    EXPECT_TRUE(state.cellGregorianFestival.empty());
    EXPECT_EQ(state.cellLunar, LunarDate{});
    EXPECT_TRUE(state.cellPillarText.empty());
    EXPECT_TRUE(state.cellMarkText.empty());
}

} // namespace
