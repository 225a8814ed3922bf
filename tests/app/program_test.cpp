#include "app/global_tables.h"
#include "app/program.h"
#include "core/app_state.h"
#include "engine/current_date_time.h"
#include "engine/date_time_parts.h"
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

TEST_F(ProgramTest, OpensOnTodaysMonthWithTodayHighlightedFromFreshTables)
{
    state.LunarYearTable.at(1) = "stale";
    state.MansionTable.at(28) = "stale";
    std::string firstRow;
    std::string lastMansion;
    const DateTime started = currentDateTime();
    onceTheLoopRuns([&] {
        firstRow = state.LunarYearTable.at(1);
        lastMansion = state.MansionTable.at(28);
        const DateTime shown = state.selectedMoment;
        EXPECT_GE(shown, started);
        EXPECT_LE(shown, currentDateTime());
        EXPECT_EQ(state.viewYear, yearOf(shown));
        EXPECT_EQ(state.viewMonth, monthOf(shown));
        EXPECT_EQ(state.selectedDay, dayOf(shown));
        EXPECT_EQ(state.cellWidth, 60);
        EXPECT_EQ(state.cellHeight, 52);
        state.mainWindow->close();
    });
    runCountingReleases();
    EXPECT_EQ(firstRow.substr(0, 8), "18810130");
    EXPECT_EQ(lastMansion, "轸");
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
