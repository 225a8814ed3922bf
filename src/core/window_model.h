#pragma once

// The window's session as one value: which moment is selected, how the date
// boxes read it, which extra lines the month shows and how many months a
// sheet holds. Every input makes the next value from the last, and the
// screen is drawn from the value alone, so two ways to the same day show the
// same screen. What follows from the moment (the month shown, its lunar
// date with the leap tick) is worked out from it, never kept beside it.

#include "core/date_time.h"
#include "core/display_options.h"

#include <cstdint>

enum class InputMode { Gregorian, Lunar };

struct WindowModel {
    // Today's date and time until the user picks another; the date
    // 2000-01-01 01:01 of the window definition before the window starts.
    DateTime selectedMoment = 36526 + (1.0 + 1.0 / 60) / 24;
    InputMode inputMode = InputMode::Gregorian;
    DisplayOptions options;
    // Month pages on one printed sheet: 1, 2, 4, 6, 8, 10 or 12.
    std::int32_t sheetMonths = 1;

    friend bool operator==(const WindowModel&, const WindowModel&) = default;
};
