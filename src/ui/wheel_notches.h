#pragma once

// Whole notches of a mouse wheel from the angles it reports. Touchpads report
// fractions of a notch; they add up until a whole notch is reached.
class WheelNotches {
public:
    // Adds `angleDelta` (eighths of a degree, positive away from the user)
    // and returns the whole notches it completes.
    int add(int angleDelta);

private:
    int angle_ = 0;
};
