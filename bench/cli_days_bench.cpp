// varnadel-cli listing every day of 1881..2100 (80,353 lines) as a whole
// process, from start to exit, output discarded.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_CliDaysListing1881To2100(benchmark::State& state)
{
    const std::string command = std::string{VARNADEL_CLI_PATH} + " days 1881-01-01 2100-12-31 >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("varnadel-cli failed");
            return;
        }
    }
}
BENCHMARK(BM_CliDaysListing1881To2100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
