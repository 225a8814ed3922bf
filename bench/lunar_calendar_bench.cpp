// The Chinese calendar of a year on first use, with an empty cache each time.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "lunarcal/chinese_calendar.h"

namespace {

// Years are taken in turn from a range around the present, so that each
// measured call computes astronomy of a different epoch.
std::int32_t yearOfIteration(std::int64_t iteration)
{
    return 1900 + static_cast<std::int32_t>(iteration % 200);
}

// The 24 terms of a Gregorian year and the months that end in it.
void BM_ColdGregorianYear(benchmark::State& state)
{
    std::int64_t iteration = 0;
    for (auto _ : state) {
        lunarcal::ChineseCalendar calendar;
        benchmark::DoNotOptimize(calendar.year(yearOfIteration(iteration++)));
    }
}
BENCHMARK(BM_ColdGregorianYear)->Unit(benchmark::kMillisecond);

// The 24 terms of a Gregorian year alone, as the pillars and the term of a day
// ask for them.
void BM_ColdTermsOfYear(benchmark::State& state)
{
    std::int64_t iteration = 0;
    for (auto _ : state) {
        lunarcal::ChineseCalendar calendar;
        benchmark::DoNotOptimize(calendar.terms(yearOfIteration(iteration++)));
    }
}
BENCHMARK(BM_ColdTermsOfYear)->Unit(benchmark::kMillisecond);

// The months of a lunar year, which reach into two Gregorian years.
void BM_ColdLunarYearMonths(benchmark::State& state)
{
    std::int64_t iteration = 0;
    for (auto _ : state) {
        lunarcal::ChineseCalendar calendar;
        benchmark::DoNotOptimize(calendar.monthsOfLunarYear(yearOfIteration(iteration++)));
    }
}
BENCHMARK(BM_ColdLunarYearMonths)->Unit(benchmark::kMillisecond);

// One lunar date's month, as varnadel-cli solar asks for it: months 1..10
// need the astronomy of one Gregorian year, 11 and 12 of two.
void BM_ColdMonthOfLunarDate(benchmark::State& state)
{
    std::int64_t iteration = 0;
    for (auto _ : state) {
        lunarcal::ChineseCalendar calendar;
        benchmark::DoNotOptimize(calendar.month(yearOfIteration(iteration++), 2, false));
    }
}
BENCHMARK(BM_ColdMonthOfLunarDate)->Unit(benchmark::kMillisecond);

}  // namespace
