#pragma once

#include <cstddef>
#include <span>

namespace lunarcal {

// One term A cos(phase + frequency t) of a VSOP87 series.
struct CosineTerm {
    double amplitude;
    double phase;
    double frequency;
};

// One term A sin(a0 + a1 t + a2 t^2 + a3 t^3 + a4 t^4) of an ELP/MPP02 series.
// Eight doubles apart (six used), so that a loop over the terms loads them as
// vectors.
struct alignas(64) SineTerm {
    double amplitude;
    double argument[5];
};

// A quantity and its derivative with respect to the series' time argument.
struct ValueAndRate {
    double value;
    double rate;
};

// A Poisson series: the p-th list of terms is multiplied by t^p.
using CosineSeries = std::span<const std::span<const CosineTerm>>;
using SineSeries = std::span<const std::span<const SineTerm>>;

double sumSeries(CosineSeries series, double t);
double sumSeries(SineSeries series, double t);

// The leading termCounts[p] terms of each list, with their exact derivative: the
// coarse models that root finding starts from.
ValueAndRate sumLeadingTerms(CosineSeries series, std::span<const std::size_t> termCounts,
                             double t);
ValueAndRate sumLeadingTerms(SineSeries series, std::span<const std::size_t> termCounts,
                             double t);

}  // namespace lunarcal
