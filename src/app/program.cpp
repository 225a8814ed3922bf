#include "app/program.h"

#include "app/frame_picture.h"
#include "app/global_tables.h"
#include "app/skinned_frame.h"
#include "app/window_events.h"
#include "core/app_state.h"
#include "data/lunar_year_table.h"
#include "data/mansion_tables.h"
#include "data/month_branch_table.h"
#include "data/officer_tables.h"
#include "engine/current_date_time.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/maker.h"
#include "view/canvas_header.h"
#include "view/month_grid.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>

namespace {

// Runs the routine exactly once, when the run that registered it ends, by
// whatever path it ends. The state lives in main's frame, so a C exit
// handler registered with atexit could not reach it safely.
class RunOnExit {
public:
    RunOnExit(const ExitRoutine& routine, AppState& state)
        : routine_(routine)
        , state_(state)
    {
    }
    RunOnExit(const RunOnExit&) = delete;
    RunOnExit& operator=(const RunOnExit&) = delete;
    ~RunOnExit()
    {
        if (routine_)
            routine_(state_);
    }

private:
    const ExitRoutine& routine_;
    AppState& state_;
};

// Builds the calendar's tables and shows the month of the moment on the date
// canvas, its day highlighted.
void showMonthOf(AppState& state, DateTime moment)
{
    buildMonthBranchTable(state);
    buildOfficerTables(state);
    buildMansionTables(state);
    buildLunarYearTable(state);
    state.selectedMoment = moment;
    paintCanvasHeader(state);
    clearDayGrid(state);
    paintMonth(state, yearOf(moment), monthOf(moment), dayOf(moment));
}

} // namespace

int runProgram(AppState& state, const ExitRoutine& exitRoutine)
{
    allocateGlobalTables(state);
    const RunOnExit release(exitRoutine, state);

    QPointer<MainWindow> window = new MainWindow(state);
    bindWindowEvents(state, *window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The program lives as long as its window, whatever other windows (a
    // message box, a print preview) are still open.
    QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
    window->show();
    state.titleText = "Varnadel 万年历";
    window->setWindowTitle(QString::fromStdString(state.titleText));
    paintWindowFrame(state, window, window->frameCanvas, programIcon());
    if (window) {
        window->webView->setSource(makerWebPage(), QTextDocument::HtmlResource);
        showMonthOf(state, currentDateTime());
    }

    // The window's creation handler may already have destroyed it (a frame
    // too small); then there is nothing to wait for.
    if (window)
        QApplication::exec();
    delete window;
    return 0;
}

int runProgram(AppState& state)
{
    return runProgram(state, releaseGlobals);
}
