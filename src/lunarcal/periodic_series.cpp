/*
 * Evaluates series of the form sum over p of t^p times a list of periodic terms: cosine terms with
 * a linear phase, and sine terms with a quartic argument. sumSeries takes every term.
 * sumLeadingTerms keeps only the first termCounts[p] terms of list p and also returns the
 * derivative in t. Both fold the powers by Horner's rule through sumOverPowers or
 * sumOverPowersWithRate.
 */
#include "lunarcal/periodic_series.h"

#include <algorithm>

#include "lunarcal/series_sine.h"
#include "lunarcal/wide_vector_clones.h"

namespace lunarcal {
namespace {

double argumentAt(const SineTerm& term, double t)
{
    const auto& a = term.argument;
    return a[0] + t * (a[1] + t * (a[2] + t * (a[3] + t * a[4])));
}

double argumentRateAt(const SineTerm& term, double t)
{
    const auto& a = term.argument;
    // Derivative of argumentAt, term by term, for the chain rule in sumListWithRate.
    return a[1] + t * (2.0 * a[2] + t * (3.0 * a[3] + t * 4.0 * a[4]));
}

// Horner over the powers: sum of t^p * list p, from the highest power down.
template <typename Series, typename ListSum>
double sumOverPowers(Series series, double t, ListSum listSum)
{
    double total = 0.0;
    // p runs from size - 1 down to 0; an empty series gives 0, since the unsigned test fails at
    // once.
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
        // The rate must be updated first because it uses the value from before this step:
        // d(total·t + S)/dt = total′·t + total + S′.
        total.rate = total.rate * t + total.value + list.rate;
        total.value = total.value * t + list.value;
    }
    return total;
}

std::size_t leadingCount(std::span<const std::size_t> termCounts, std::size_t p,
                         std::size_t listSize)
{
    // Powers past termCounts contribute nothing, and counts above the list size are capped. For
    // example, counts {43} on a three-power series use 43 terms of power 0 and none of powers 1
    // and 2.
    return p < termCounts.size() ? std::min(termCounts[p], listSize) : 0;
}

// The sums of one list of terms: where nearly all the time of the astronomy
// goes, so their loops are plain enough to run four terms at a time.

LUNARCAL_WIDE_VECTOR_CLONES
double sumList(std::span<const CosineTerm> terms, double t)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        sum += terms[i].amplitude * seriesCosine(terms[i].phase + terms[i].frequency * t);
    }
    return sum;
}

LUNARCAL_WIDE_VECTOR_CLONES
double sumList(std::span<const SineTerm> terms, double t)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        sum += terms[i].amplitude * seriesSine(argumentAt(terms[i], t));
    }
    return sum;
}

LUNARCAL_WIDE_VECTOR_CLONES
ValueAndRate sumListWithRate(std::span<const CosineTerm> terms, double t)
{
    double value = 0.0;
    double rate = 0.0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const SineAndCosine angle = seriesSineAndCosine(terms[i].phase + terms[i].frequency * t);
        value += terms[i].amplitude * angle.cosine;
        // The derivative of cos(phase + frequency·t) is -frequency·sin(phase + frequency·t).
        rate -= terms[i].amplitude * terms[i].frequency * angle.sine;
    }
    return {value, rate};
}

LUNARCAL_WIDE_VECTOR_CLONES
ValueAndRate sumListWithRate(std::span<const SineTerm> terms, double t)
{
    double value = 0.0;
    double rate = 0.0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const SineAndCosine angle = seriesSineAndCosine(argumentAt(terms[i], t));
        value += terms[i].amplitude * angle.sine;
        // Chain rule: the sine's derivative is cos(argument) times argumentRateAt.
        rate += terms[i].amplitude * argumentRateAt(terms[i], t) * angle.cosine;
    }
    return {value, rate};
}

}  // namespace

double sumSeries(CosineSeries series, double t)
{
    // Each power's list is summed only when Horner's loop reaches it.
    return sumOverPowers(series, t, [&](std::size_t p) { return sumList(series[p], t); });
}

double sumSeries(SineSeries series, double t)
{
    return sumOverPowers(series, t, [&](std::size_t p) { return sumList(series[p], t); });
}

ValueAndRate sumLeadingTerms(CosineSeries series, std::span<const std::size_t> termCounts,
                             double t)
{
    return sumOverPowersWithRate(series, t, [&](std::size_t p) {
        return sumListWithRate(series[p].first(leadingCount(termCounts, p, series[p].size())), t);
    });
}

ValueAndRate sumLeadingTerms(SineSeries series, std::span<const std::size_t> termCounts,
                             double t)
{
    return sumOverPowersWithRate(series, t, [&](std::size_t p) {
        return sumListWithRate(series[p].first(leadingCount(termCounts, p, series[p].size())), t);
    });
}

}  // namespace lunarcal
