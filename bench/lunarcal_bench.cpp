// Cost of the lunar astronomy: what one calendar year needs when nothing is cached
// (its 24 solar terms and the 13 to 15 new moons from the winter solstice before
// it to the one after it), and the single evaluations behind it.
#include <benchmark/benchmark.h>

#include "lunarcal/astronomy.h"
#include "lunarcal/lunar_position.h"
#include "lunarcal/solar_position.h"

namespace {

using namespace lunarcal;

// Years visited in turn, so that each iteration computes a year it has not just
// computed (nothing is cached at this level, but branch history and the like are
// kept honest too).
int nextYear(int& year)
{
    year = year >= 2060 ? 1881 : year + 1;
    return year;
}

double termsOfYear(int year)
{
    double sum = 0.0;
    for (int n = 1; n <= 24; ++n) {
        sum += solarTermMoment(year, n);
    }
    return sum;
}

// The new moons from the winter solstice before the year to the one that ends it.
int newMoonsOfYear(int year)
{
    const LocalJulianDay end = solarTermMoment(year, 22);
    int count = 0;
    for (LocalJulianDay moon = newMoonOnOrAfter(solarTermMoment(year - 1, 22) - 29.6); moon <= end + 29.6;
         moon = newMoonOnOrAfter(moon + 1.0)) {
        ++count;
    }
    return count;
}

void solarTermsOfAYear(benchmark::State& state)
{
    int year = 1881;
    for (auto _ : state) {
        benchmark::DoNotOptimize(termsOfYear(nextYear(year)));
    }
}
BENCHMARK(solarTermsOfAYear)->Unit(benchmark::kMicrosecond);

void newMoonsOfAYear(benchmark::State& state)
{
    int year = 1881;
    int moons = 0;
    for (auto _ : state) {
        moons = newMoonsOfYear(nextYear(year));
        benchmark::DoNotOptimize(moons);
    }
    state.counters["new moons"] = moons;
}
BENCHMARK(newMoonsOfAYear)->Unit(benchmark::kMicrosecond);

void coldCalendarYear(benchmark::State& state)
{
    int year = 1881;
    for (auto _ : state) {
        nextYear(year);
        benchmark::DoNotOptimize(termsOfYear(year));
        benchmark::DoNotOptimize(newMoonsOfYear(year));
    }
}
BENCHMARK(coldCalendarYear)->Unit(benchmark::kMicrosecond);

void oneSolarTerm(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        n = n % 24 + 1;
        benchmark::DoNotOptimize(solarTermMoment(2024, n));
    }
}
BENCHMARK(oneSolarTerm);

void oneNewMoon(benchmark::State& state)
{
    LocalJulianDay moment = julianDayFromCivil(2024, 1, 1);
    for (auto _ : state) {
        moment += 3.7;
        benchmark::DoNotOptimize(newMoonOnOrAfter(moment));
    }
}
BENCHMARK(oneNewMoon);

void apparentSolarLongitudeOnce(benchmark::State& state)
{
    double jd = 2460310.5;
    for (auto _ : state) {
        jd += 0.37;
        benchmark::DoNotOptimize(apparentSolarLongitude(jd));
    }
}
BENCHMARK(apparentSolarLongitudeOnce);

void apparentLunarLongitudeOnce(benchmark::State& state)
{
    double jd = 2460310.5;
    for (auto _ : state) {
        jd += 0.37;
        benchmark::DoNotOptimize(apparentLunarLongitude(jd));
    }
}
BENCHMARK(apparentLunarLongitudeOnce);

}  // namespace
