#include "app/program.h"

#include "app/day_clock.h"
#include "app/release_globals.h"
#include "app/remembered_days_reminder.h"
#include "app/remembered_days_watch.h"
#include "app/today_tray.h"
#include "app/window_creation.h"
#include "app/window_events.h"
#include "ui/window_state.h"
#include "ui/main_window.h"
#include "view/accessibility_factory.h"

#include <QApplication>
#include <QPointer>

namespace {

// Runs the routine exactly once, when the run that registered it ends, by
// whatever path it ends. The state lives in main's frame, so a C exit
// handler registered with atexit could not reach it safely.
class RunOnExit {
public:
    RunOnExit(const ExitRoutine& routine, WindowState& state)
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
    WindowState& state_;
};

} // namespace

int runProgram(WindowState& state, const ExitRoutine& exitRoutine)
{
    const RunOnExit release(exitRoutine, state);

    installAccessibleInterfaces();
    QPointer<MainWindow> window = new MainWindow(state);
    bindWindowEvents(state, *window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The program lives as long as its window, whatever other windows (a
    // message box, a print preview) are still open.
    QObject::connect(window, &QObject::destroyed, qApp, &QCoreApplication::quit);
    window->show();
    onMainWindowCreated(state);
    if (window) {
        // The watch first: the tray and the reminder show the days it reads.
        new RememberedDaysWatch(state, *window);
        startTodayTray(state, *window);
        startRememberedDaysReminder(state, *window);
        new DayClock(state, *window);
    }

    // The window's creation handler may already have destroyed it (a frame
    // too small); then there is nothing to wait for.
    if (window)
        QApplication::exec();
    delete window;
    return 0;
}

int runProgram(WindowState& state)
{
    return runProgram(state, releaseGlobals);
}
