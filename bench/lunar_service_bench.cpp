// The service operations the month painting calls, once their year is cached.

#include <benchmark/benchmark.h>

#include "engine/lunar_service.h"

namespace {

constexpr DateTime firstOfMarch2024 = 45352.0;

// Walks the days of one year, cached before the measurement starts.
DateTime dayOfIteration(std::int64_t iteration)
{
    return firstOfMarch2024 + static_cast<double>(iteration % 300) + 0.4;
}

void warmUp()
{
    for (std::int64_t i = 0; i < 300; ++i) {
        benchmark::DoNotOptimize(solarToLunar(dayOfIteration(i)));
        benchmark::DoNotOptimize(stemBranchNames(dayOfIteration(i)));
    }
}

void BM_WarmSolarToLunar(benchmark::State& state)
{
    warmUp();
    std::int64_t iteration = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(solarToLunar(dayOfIteration(iteration++)));
    }
}
BENCHMARK(BM_WarmSolarToLunar);

void BM_WarmStemBranchNames(benchmark::State& state)
{
    warmUp();
    std::int64_t iteration = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stemBranchNames(dayOfIteration(iteration++)));
    }
}
BENCHMARK(BM_WarmStemBranchNames);

}  // namespace
