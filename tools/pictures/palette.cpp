/*
 * Computes the shared colours: band and light-area rows interpolate between fixed colours by row
 * index, and border depths pick from a five-entry profile.
 */
#include "palette.h"

#include <algorithm>
#include <array>

namespace {

QColor mix(const QColor& from, const QColor& to, double t)
{
    // Adding 0.5 before truncating rounds to the nearest channel value for these non-negative
    // inputs.
    const auto channel = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

double fraction(int y, int first, int last)
{
    // Row 10 between 3 and 16 gives 7/13, about 0.54; the clamp holds rows outside the range at
    // the end colours.
    return std::clamp(static_cast<double>(y - first) / (last - first), 0.0, 1.0);
}

} // namespace

namespace palette {

QColor bandColour(int y)
{
    if (y <= 0)
        return outline;
    if (y == 1)
        return bandHighlight;
    if (y == 2)
        return QColor(150, 182, 230);
    if (y <= 16)
        return mix(QColor(108, 148, 218), QColor(80, 122, 200), fraction(y, 3, 16));
    if (y <= 32)
        return mix(QColor(58, 100, 184), QColor(40, 78, 160), fraction(y, 17, 32));
    return bandLightLine;
}

QColor lightAreaColour(int y)
{
    return mix(QColor(240, 245, 253), QColor(212, 226, 247), fraction(y, 5, 33));
}

QColor borderColour(int depth)
{
    static const std::array<QColor, 5> profile{outline, bandLightLine, borderMid, borderDeep,
                                               borderInner};
    // Depths below 0 give the outline and above 4 the inner colour.
    return profile.at(static_cast<std::size_t>(std::clamp(depth, 0, 4)));
}

} // namespace palette
