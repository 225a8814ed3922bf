#pragma once

#include <cmath>
#include <numbers>

namespace lunarcal {

inline constexpr double twoPi = 2.0 * std::numbers::pi;
inline constexpr double radiansPerArcsecond = std::numbers::pi / (180.0 * 3600.0);
inline constexpr double radiansPerDegree = std::numbers::pi / 180.0;

// The angle brought into [0, 2π).
inline double normalizedAngle(double radians)
{
    const double reduced = std::fmod(radians, twoPi);
    return reduced < 0.0 ? reduced + twoPi : reduced;
}

// The angle brought into [-π, π): the shortest turn from one direction to another.
inline double signedAngle(double radians)
{
    return normalizedAngle(radians + std::numbers::pi) - std::numbers::pi;
}

}  // namespace lunarcal
