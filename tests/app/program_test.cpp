#include "app/program.h"

#include "core/app_state.h"
#include "app/global_tables.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `step` once the event loop of the program's run has started.
void onceTheLoopRuns(std::function<void()> step)
{
    QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
}

class ProgramTest : public ::testing::Test {
protected:
    int runCountingReleases()
    {
        return runProgram(state, [this](AppState& released) {
            ++releases;
            releasedWhileWindowAlive = released.mainWindow != nullptr;
            releaseGlobals(released);
        });
    }

    AppState state;
    int releases = 0;
    bool releasedWhileWindowAlive = false;
};

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheRunWithCodeZeroAndOneRelease)
{
    state.titleText = "left over";
    bool windowWasShown = false;
    onceTheLoopRuns([&] {
        ASSERT_NE(state.mainWindow, nullptr);
        windowWasShown = state.mainWindow->isVisible();
        EXPECT_EQ(releases, 0) << "nothing is released while the program runs";
        state.mainWindow->close();
    });

    EXPECT_EQ(runCountingReleases(), 0);
    EXPECT_TRUE(windowWasShown);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(releasedWhileWindowAlive);
    EXPECT_EQ(state.mainWindow, nullptr);
    EXPECT_TRUE(state.titleText.empty());
}

TEST_F(ProgramTest, LoopEndedAnotherWayStillReleasesOnceAndClosesTheWindow)
{
    onceTheLoopRuns([] { QCoreApplication::quit(); });
    EXPECT_EQ(runCountingReleases(), 0);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(releasedWhileWindowAlive);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(ProgramTest, TablesAreEmptyAtFullLengthWhenTheWindowAppears)
{
    state.LunarYearTable.at(1) = "stale";
    state.MansionGoodFlags.at(28) = 1;
    bool emptyWhenShown = false;
    onceTheLoopRuns([&] {
        emptyWhenShown = state.LunarYearTable.at(1).empty() && state.MansionGoodFlags.at(28) == 0;
        state.mainWindow->close();
    });
    runCountingReleases();
    EXPECT_TRUE(emptyWhenShown);
}

TEST_F(ProgramTest, WindowOpensWithItsTitleAndTheBundledPage)
{
    QString title;
    QString page;
    onceTheLoopRuns([&] {
        title = state.mainWindow->windowTitle();
        page = state.mainWindow->webView->toPlainText();
        state.mainWindow->close();
    });
    runCountingReleases();
    EXPECT_EQ(title.toStdString(), "Varnadel 万年历");
    EXPECT_TRUE(page.contains(QStringLiteral("Varnadel 万年历"))) << page.toStdString();
}

} // namespace
