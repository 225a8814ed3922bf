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

// The series at t, in the series' own units and time argument (VSOP87D: radians
// or au, Julian millennia of TT from J2000; ELP/MPP02: arcseconds or km, Julian
// centuries). Any t whose arguments stay under 1.3e7 rad (|t| < 150 millennia
// for VSOP87D, 300 centuries for ELP/MPP02). Each term is exact to 5e-16 of
// its amplitude (series_sine.h) and the terms are added in order, so a sum
// differs from one made with the C library's sine by some 1e-16 of its size:
// no solar term or new moon moved by a single bit when the C library's sine
// was replaced (27,096 terms and 14,677 new moons: every year 1800..2200 and
// every 13th year of 100..9999). On x86-64 the loops run four
// terms at a time on AVX2 processors, with the same bits (wide_vector_clones.h).
// Cost: 1.5 µs for the Sun's 433 terms, 2.9 µs for the Moon's 576
// (bench/lunarcal_bench, Release, AVX2).
double sumSeries(CosineSeries series, double t);
double sumSeries(SineSeries series, double t);

// The leading termCounts[p] terms of each list, with their exact derivative: the
// coarse models that root finding starts from. Units, range and accuracy as
// sumSeries; the rate is per unit of t.
ValueAndRate sumLeadingTerms(CosineSeries series, std::span<const std::size_t> termCounts,
                             double t);
ValueAndRate sumLeadingTerms(SineSeries series, std::span<const std::size_t> termCounts,
                             double t);

}  // namespace lunarcal
