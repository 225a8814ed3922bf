#include "lunarcal/periodic_series.h"

#include <algorithm>

#include "lunarcal/series_sine.h"

namespace lunarcal {
namespace {

double argumentAt(const SineTerm& term, double t)
{
    const double* a = term.argument;
    return a[0] + t * (a[1] + t * (a[2] + t * (a[3] + t * a[4])));
}

double argumentRateAt(const SineTerm& term, double t)
{
    const double* a = term.argument;
    return a[1] + t * (2.0 * a[2] + t * (3.0 * a[3] + t * 4.0 * a[4]));
}

// Horner over the powers: sum of t^p * list p, from the highest power down.
template <typename Series, typename ListSum>
double sumOverPowers(Series series, double t, ListSum listSum)
{
    double total = 0.0;
    for (std::size_t p = series.size(); p-- > 0;) {
        total = total * t + listSum(p);
    }
    return total;
}

// d/dt of sum t^p S_p(t) = sum (p t^(p-1) S_p + t^p S_p').
template <typename Series, typename ListSum>
ValueAndRate sumOverPowersWithRate(Series series, double t, ListSum listSum)
{
    ValueAndRate total{0.0, 0.0};
    for (std::size_t p = series.size(); p-- > 0;) {
        const ValueAndRate list = listSum(p);
        total.rate = total.rate * t + total.value + list.rate;
        total.value = total.value * t + list.value;
    }
    return total;
}

std::size_t leadingCount(std::span<const std::size_t> termCounts, std::size_t p,
                         std::size_t listSize)
{
    return p < termCounts.size() ? std::min(termCounts[p], listSize) : 0;
}

}  // namespace

double sumSeries(CosineSeries series, double t)
{
    return sumOverPowers(series, t, [&](std::size_t p) {
        double sum = 0.0;
        const std::span<const CosineTerm> terms = series[p];
#pragma omp simd reduction(+ : sum)
        for (std::size_t i = 0; i < terms.size(); ++i) {
            sum += terms[i].amplitude * seriesCosine(terms[i].phase + terms[i].frequency * t);
        }
        return sum;
    });
}

double sumSeries(SineSeries series, double t)
{
    return sumOverPowers(series, t, [&](std::size_t p) {
        double sum = 0.0;
        const std::span<const SineTerm> terms = series[p];
#pragma omp simd reduction(+ : sum)
        for (std::size_t i = 0; i < terms.size(); ++i) {
            sum += terms[i].amplitude * seriesSine(argumentAt(terms[i], t));
        }
        return sum;
    });
}

ValueAndRate sumLeadingTerms(CosineSeries series, std::span<const std::size_t> termCounts,
                             double t)
{
    return sumOverPowersWithRate(series, t, [&](std::size_t p) {
        ValueAndRate sum{0.0, 0.0};
        for (const CosineTerm& term : series[p].first(leadingCount(termCounts, p, series[p].size()))) {
            const SineAndCosine angle = seriesSineAndCosine(term.phase + term.frequency * t);
            sum.value += term.amplitude * angle.cosine;
            sum.rate -= term.amplitude * term.frequency * angle.sine;
        }
        return sum;
    });
}

ValueAndRate sumLeadingTerms(SineSeries series, std::span<const std::size_t> termCounts,
                             double t)
{
    return sumOverPowersWithRate(series, t, [&](std::size_t p) {
        ValueAndRate sum{0.0, 0.0};
        for (const SineTerm& term : series[p].first(leadingCount(termCounts, p, series[p].size()))) {
            const SineAndCosine angle = seriesSineAndCosine(argumentAt(term, t));
            sum.value += term.amplitude * angle.sine;
            sum.rate += term.amplitude * argumentRateAt(term, t) * angle.cosine;
        }
        return sum;
    });
}

}  // namespace lunarcal
