#include "app/release_globals.h"
#include "ui/window_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A state as it looks once the program has run for a while.
WindowState usedState()
{
    WindowState state;
    const std::string longText(200, 'x');
    state.settingsFile = longText;
    state.shownTextPanel = longText;
    state.model.selectedMoment = 36526;
    state.model.options.officer = true;
    return state;
}

TEST(ReleaseGlobalsTest, ReleaseEmptiesEveryText)
{
    WindowState state = usedState();
    releaseGlobals(state);

    EXPECT_TRUE(state.settingsFile.empty());
    EXPECT_LT(state.settingsFile.capacity(), 200u) << "the text's storage is given back";
    EXPECT_TRUE(state.shownTextPanel.empty());
    EXPECT_EQ(state.model, WindowModel{});
}

} // namespace
