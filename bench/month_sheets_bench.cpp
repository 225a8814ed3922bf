// A year's sheet of twelve month pages written to a PDF file, as the print
// button makes it for a PDF: twelve pages painted at print resolution, put
// into the template's cells and written out. Warm: the month data and the
// fonts are ready from a first run before the timing starts.

#include "app/window_creation.h"
#include "app/window_events.h"
#include "ui/window_state.h"
#include "engine/date_time_parts.h"
#include "sheets/month_sheets.h"
#include "ui/main_window.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct SheetWindow {
    QTemporaryDir folder;
    WindowState state;
    std::unique_ptr<MainWindow> window;

    explicit SheetWindow(int months)
    {
        state.settingsFile = folder.filePath(QStringLiteral("varnadel.ini")).toStdString();
        state.clock = [] { return makeDateTime(2024, 5, 20, 10, 30); };
        state.sheetPdfFile = folder.filePath(QStringLiteral("sheet.pdf")).toStdString();
        window = std::make_unique<MainWindow>(state);
        bindWindowEvents(state, *window);
        window->show();
        onMainWindowCreated(state);
        window->sheetSizeList->setCurrentIndex(window->sheetSizeList->findData(months));
    }
};

void BM_SheetToPdf(benchmark::State& benchmarkState)
{
    SheetWindow sheet(static_cast<int>(benchmarkState.range(0)));
    if (printMonthSheets(sheet.state) != SheetOutcome::Printed) {
        benchmarkState.SkipWithError("the sheet was not written");
        return;
    }
    for (auto _ : benchmarkState)
        benchmark::DoNotOptimize(printMonthSheets(sheet.state));
}
BENCHMARK(BM_SheetToPdf)->Arg(12)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
