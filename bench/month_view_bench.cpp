// Painting a whole month on the date canvas with the stem-branch, officer and
// mansion lines on: once the calendar knows the year (warm), and for a year
// the calendar has not computed yet (cold).

#include "engine/month_page.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/window_state.h"
#include "view/canvas_header.h"
#include "view/month_grid.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The window with every option ticked and the header drawn, as the user has it.
struct PaintedWindow {
    WindowState state;
    std::unique_ptr<MainWindow> window;

    PaintedWindow()
    {
        window = std::make_unique<MainWindow>(state);
        paintCanvasHeader(*window->dateCanvas);
    }

    // The month's values computed and painted, as the show step does.
    void paint(int year, int month, int selected)
    {
        paintMonthView(*window->dateCanvas, monthPage(year, month, {true, true, true}), selected, 0);
    }
};

void BM_PaintMonthWarm(benchmark::State& benchmarkState)
{
    PaintedWindow painted;
    painted.paint(2024, 10, 1);
    for (auto _ : benchmarkState)
        painted.paint(2024, 10, 15);
}
BENCHMARK(BM_PaintMonthWarm)->Unit(benchmark::kMillisecond);

// Every iteration paints a month of a year four years after the last one, so
// neither the year nor its neighbours, which the lunar months reach into, are
// known to the calendar yet.
void BM_PaintMonthCold(benchmark::State& benchmarkState)
{
    PaintedWindow painted;
    int year = 1901;
    for (auto _ : benchmarkState) {
        painted.paint(year, 10, 15);
        year += 4;
    }
}
BENCHMARK(BM_PaintMonthCold)->Iterations(36)->Unit(benchmark::kMillisecond);

} // namespace
