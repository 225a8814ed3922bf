#include "app/release_globals.h"
#include "app/program.h"
#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "once_the_loop_runs.h"
#include "ui/main_window.h"

#include <QLabel>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Keeps its settings in a temporary folder, never in the user's.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest()
    {
        state.settingsFile = settingsFolder.filePath(QStringLiteral("varnadel.ini")).toStdString();
    }

    int runCountingReleases()
    {
        return runProgram(state, [this](WindowState& released) {
            ++releases;
            releasedWhileWindowAlive = released.mainWindow != nullptr;
            releaseGlobals(released);
        });
    }

    QTemporaryDir settingsFolder;
    WindowState state;
    int releases = 0;
    bool releasedWhileWindowAlive = false;
};

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheRunWithCodeZeroAndOneRelease)
{
    state.sheetPdfFile = "left over";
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
    EXPECT_TRUE(state.sheetPdfFile.empty());
}

TEST_F(ProgramTest, LoopEndedAnotherWayStillReleasesOnceAndClosesTheWindow)
{
    onceTheLoopRuns([] { QCoreApplication::quit(); });
    EXPECT_EQ(runCountingReleases(), 0);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(releasedWhileWindowAlive);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(ProgramTest, OpensOnTheMonthOfItsClock)
{
    state.clock = [] { return makeDateTime(2031, 7, 9, 16, 45); };
    onceTheLoopRuns([&] {
        EXPECT_EQ(state.model.selectedMoment, makeDateTime(2031, 7, 9, 16, 45));
        EXPECT_EQ(state.mainWindow->label1->text(), QStringLiteral("公元2031-07-09 16:45:00"));
        state.mainWindow->close();
    });
    runCountingReleases();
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
    EXPECT_EQ(title.toStdString(), "VarnadelV3.9-绿色特别版 https://varnadel.example.com");
    EXPECT_TRUE(page.contains(QStringLiteral("Varnadel 万年历"))) << page.toStdString();
}

} // namespace
