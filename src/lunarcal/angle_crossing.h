#pragma once

#include <cmath>
#include <limits>

#include "lunarcal/angles.h"
#include "lunarcal/periodic_series.h"

namespace lunarcal {
namespace crossing {

// Newton steps on the coarse model until they change the moment by less than this
// (days, about 0.1 s): far below the coarse model's own error.
inline constexpr double coarseSettledStep = 1e-6;
// A Newton step on the precise angle, taken with the coarse model's rate, leaves an
// error of at most about 1e-3 of its size (the rates differ by that much, near the
// present by 3e-4). A step under this many days (130 s) therefore leaves under
// 0.13 s, and ends the search. Near the present the coarse crossing is within a
// minute, so one precise step usually suffices and leaves under 0.01 s (measured
// over 1881..2060).
inline constexpr double preciseSettledStep = 1.5e-3;
inline constexpr int maximumSteps = 12;

}  // namespace crossing

// The moment (JD TT) near `guess` at which an angle growing with time reaches
// `target` (radians, any turn). `coarse(t)` gives the angle and its rate per day
// from a cheap model; `precise(t)` the angle itself. The crossing found is the one
// within half a turn of the coarse angle at `guess`.
template <typename Coarse, typename Precise>
double findAngleCrossing(double guess, double target, Coarse coarse, Precise precise)
{
    double t = guess;
    for (int step = 0; step < crossing::maximumSteps; ++step) {
        const ValueAndRate model = coarse(t);
        const double change = signedAngle(target - model.value) / model.rate;
        t += change;
        if (std::fabs(change) < crossing::coarseSettledStep) {
            break;
        }
    }
    for (int step = 0; step < crossing::maximumSteps; ++step) {
        const double change = signedAngle(target - precise(t)) / coarse(t).rate;
        t += change;
        if (std::fabs(change) < crossing::preciseSettledStep) {
            return t;
        }
    }
    return std::isfinite(t) ? t : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace lunarcal
