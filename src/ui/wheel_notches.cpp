#include "ui/wheel_notches.h"

namespace {

// One notch of a common mouse wheel, in eighths of a degree.
constexpr int wheelNotch = 120;

} // namespace

int WheelNotches::add(int angleDelta)
{
    angle_ += angleDelta;
    const int notches = angle_ / wheelNotch;
    angle_ -= notches * wheelNotch;
    return notches;
}
