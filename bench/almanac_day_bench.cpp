// The day officer and lunar mansion of every day of a month, as the month
// painting asks for them, once the years are cached.

#include <benchmark/benchmark.h>

#include "engine/day_mansion.h"
#include "engine/day_officer.h"

namespace {

void officersAndMansionsOfJanuary2024()
{
    for (std::int32_t day = 1; day <= 31; ++day) {
        benchmark::DoNotOptimize(dayOfficer(2024, 1, day));
        benchmark::DoNotOptimize(dayMansion(2024, 1, day));
    }
}

void BM_WarmOfficerAndMansionOfAMonth(benchmark::State& benchmarkState)
{
    officersAndMansionsOfJanuary2024();
    for (auto _ : benchmarkState) {
        officersAndMansionsOfJanuary2024();
    }
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * 31);
}
BENCHMARK(BM_WarmOfficerAndMansionOfAMonth);

}  // namespace
