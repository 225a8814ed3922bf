// A year's sheet of twelve month pages written to a PDF file, as the print
// button and `varnadel --pdf` make it: the month pages drawn as lines and
// text onto the page and written out whole. Warm: the month data and the
// fonts are ready from a first run before the timing starts.

#include "sheets/month_sheets.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_SheetToPdf(benchmark::State& benchmarkState)
{
    const QTemporaryDir folder;
    const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("sheet.pdf")));
    SheetRequest request;
    request.firstYear = 2024;
    request.firstMonth = 5;
    request.months = static_cast<int>(benchmarkState.range(0));
    if (writeMonthSheetPdf(request, file) != SheetOutcome::Printed) {
        benchmarkState.SkipWithError("the sheet was not written");
        return;
    }
    for (auto _ : benchmarkState)
        benchmark::DoNotOptimize(writeMonthSheetPdf(request, file));
}
BENCHMARK(BM_SheetToPdf)->Arg(12)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
