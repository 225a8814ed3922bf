// The day officer and lunar mansion of every day of a month, as the month
// painting asks for them, once the years are cached.

#include <benchmark/benchmark.h>

#include "core/app_state.h"
#include "data/mansion_tables.h"
#include "data/month_branch_table.h"
#include "data/officer_tables.h"
#include "engine/day_mansion.h"
#include "engine/day_officer.h"

namespace {

void officersAndMansionsOfJanuary2024(AppState& state)
{
    for (std::int32_t day = 1; day <= 31; ++day) {
        benchmark::DoNotOptimize(dayOfficer(state.tables, 2024, 1, day));
        benchmark::DoNotOptimize(dayMansion(state.tables, 2024, 1, day));
    }
}

void BM_WarmOfficerAndMansionOfAMonth(benchmark::State& benchmarkState)
{
    AppState state;
    buildMonthBranchTable(state.tables);
    buildOfficerTables(state.tables);
    buildMansionTables(state.tables);
    officersAndMansionsOfJanuary2024(state);
    for (auto _ : benchmarkState) {
        officersAndMansionsOfJanuary2024(state);
    }
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * 31);
}
BENCHMARK(BM_WarmOfficerAndMansionOfAMonth);

}  // namespace
