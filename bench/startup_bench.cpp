// The start of the program, from the window created to the first month
// painted and the panel filled, and one edit of the year box (the panel
// refreshed and the month repainted), as the user waits for them.

#include "app/window_creation.h"
#include "app/window_events.h"
#include "panel/window_show.h"
#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "ui/main_window.h"
#include "ui/spin_edit.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The program's state with its own settings file and a fixed clock, so that
// every run paints the same month.
struct StartedWindow {
    QTemporaryDir settingsFolder;
    WindowState state;
    std::unique_ptr<MainWindow> window;

    StartedWindow()
    {
        state.settingsFile = settingsFolder.filePath(QStringLiteral("varnadel.ini")).toStdString();
        state.clock = [] { return makeDateTime(2026, 12, 12, 3, 7); };
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        onMainWindowCreated(state);
    }
};

void BM_StartUp(benchmark::State& benchmarkState)
{
    for (auto _ : benchmarkState) {
        StartedWindow started;
        benchmark::DoNotOptimize(started.state.model.selectedMoment);
        benchmarkState.PauseTiming();
        started.window.reset();
        benchmarkState.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// Alternates two years the calendar already knows, so the edit costs what a
// user's second look at a year costs.
void BM_YearBoxEdit(benchmark::State& benchmarkState)
{
    StartedWindow started;
    bool other = false;
    for (auto _ : benchmarkState) {
        applyEvent(started.state, BoxTyped{EntryField::Year, other ? 2026.0 : 2025.0}, started.window->yearBox);
        other = !other;
    }
}
BENCHMARK(BM_YearBoxEdit)->Unit(benchmark::kMillisecond);

} // namespace
