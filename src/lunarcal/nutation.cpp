/*
 * Computes nutation in longitude as a sum over a table of IAU 1980 terms. Each term is a sine of
 * an integer combination of five Delaunay arguments, with an amplitude that varies linearly with
 * time. The linear precession-rate correction is then added to give equinoxCorrection, the step
 * from the mean to the true equinox of date.
 */
#include "lunarcal/nutation.h"

#include <cmath>

#include "lunarcal/angles.h"
#include "lunarcal/series_sine.h"
#include "lunarcal/wide_vector_clones.h"
#include "lunarcal/time_scales.h"

namespace lunarcal {
namespace {

// Multiples of the Delaunay arguments D, M, M', F, Ω and the coefficient of the
// sine, in units of 0.0001", with its rate per Julian century.
// Whole numbers held as doubles, and the terms eight doubles apart, so that the
// loop over them loads them as vectors.
struct alignas(64) NutationTerm {
    // Multipliers of d, m, mPrime, f and omega, in the order nutationInLongitude combines them.
    double d, m, mPrime, f, omega;
    double sine;
    double sinePerCentury;
};

// Rows run in decreasing size of amplitude; each contributes (sine +
// sinePerCentury·t)·sin(argument).
constexpr NutationTerm nutationTerms[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},     {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},     {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},       {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},          {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},     {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},         {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},          {0, 0, 2, 0, 0, 29, 0},          {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},           {-2, 0, 0, 2, 0, -22, 0},        {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},        {2, 0, -1, 0, 1, 16, 0},         {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},          {-2, 0, 1, 0, 1, -13, 0},        {0, -1, 0, 0, 1, -12, 0},
    {0, 0, 2, -2, 0, 11, 0},          {2, 0, -1, 2, 1, -10, 0},        {2, 0, 1, 2, 2, -8, 0},
    {0, 1, 0, 2, 2, 7, 0},            {-2, 1, 1, 0, 0, -7, 0},         {0, -1, 0, 2, 2, -7, 0},
    {2, 0, 0, 2, 1, -7, 0},           {2, 0, 1, 0, 0, 6, 0},           {-2, 0, 2, 2, 2, 6, 0},
    {-2, 0, 1, 2, 1, 6, 0},           {2, 0, -2, 0, 1, -6, 0},         {2, 0, 0, 0, 1, -6, 0},
    {0, -1, 1, 0, 0, 5, 0},           {-2, -1, 0, 2, 1, -5, 0},        {-2, 0, 0, 0, 1, -5, 0},
    {0, 0, 2, 2, 1, -5, 0},           {-2, 0, 2, 0, 1, 4, 0},          {-2, 1, 0, 2, 1, 4, 0},
    {0, 0, 1, -2, 0, 4, 0},           {-1, 0, 1, 0, 0, -4, 0},         {-2, 1, 0, 0, 0, -4, 0},
    {1, 0, 0, 0, 0, -4, 0},           {0, 0, 1, 2, 0, 3, 0},           {0, 0, -2, 2, 2, -3, 0},
    {-1, -1, 1, 0, 0, -3, 0},         {0, 1, 1, 0, 0, -3, 0},          {0, -1, 1, 2, 2, -3, 0},
    {2, -1, -1, 2, 2, -3, 0},         {0, 0, 3, 2, 2, -3, 0},          {2, -1, 0, 2, 2, -3, 0},
};

// A Delaunay argument in degrees as a cubic in Julian centuries.
double degreesAt(double t, double c0, double c1, double c2, double inverseC3)
{
    // The cubic coefficient is given as its reciprocal: D gains t³ / 189474, and a negative value,
    // as for M, gives a negative cubic.
    return c0 + t * (c1 + t * (c2 + t / inverseC3));
}

}  // namespace

LUNARCAL_WIDE_VECTOR_CLONES
double nutationInLongitude(double julianDayTT)
{
    // Julian centuries from J2000, the unit of both the arguments and sinePerCentury.
    const double t = (julianDayTT - julianDayJ2000) / daysPerJulianCentury;
    const double d = degreesAt(t, 297.85036, 445267.111480, -0.0019142, 189474.0) * radiansPerDegree;
    const double m = degreesAt(t, 357.52772, 35999.050340, -0.0001603, -300000.0) * radiansPerDegree;
    const double mPrime = degreesAt(t, 134.96298, 477198.867398, 0.0086972, 56250.0) * radiansPerDegree;
    const double f = degreesAt(t, 93.27191, 483202.017538, -0.0036825, 327270.0) * radiansPerDegree;
    const double omega = degreesAt(t, 125.04452, -1934.136261, 0.0020708, 450000.0) * radiansPerDegree;
    double sum = 0.0;
    for (const NutationTerm& term : nutationTerms) {
        const double argument =
            term.d * d + term.m * m + term.mPrime * mPrime + term.f * f + term.omega * omega;
        // The first row, Ω alone, has amplitude -171996 - 174.2 t.
        sum += (term.sine + term.sinePerCentury * t) * seriesSine(argument);
    }
    // Converts units of 0.0001" to radians: -171996 becomes -17.1996", about -8.34e-5 rad.
    return sum * 1e-4 * radiansPerArcsecond;
}

}  // namespace lunarcal

namespace lunarcal {

double precessionRateCorrection(double julianDayTT)
{
    constexpr double arcsecondsPerCentury = -0.29965;
    // Linear in time: one Julian century after J2000 the correction is -0.29965", and before J2000
    // it turns positive.
    return arcsecondsPerCentury * radiansPerArcsecond * (julianDayTT - julianDayJ2000) / daysPerJulianCentury;
}

double equinoxCorrection(double julianDayTT)
{
    // Both terms are in radians, so they add directly.
    return nutationInLongitude(julianDayTT) + precessionRateCorrection(julianDayTT);
}

}  // namespace lunarcal
