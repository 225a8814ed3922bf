#pragma once

// Every input of the window as an event, and the one rule that makes the
// next model from the last. No widget is read or written here: the handlers
// turn what the user did into an event, and the show step draws the result.

#include "core/date_time.h"
#include "core/window_model.h"

#include <cstdint>
#include <variant>

// A day pressed on the month grid.
struct DayPressed {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

enum class EntryField { Year, Month, Day, Hour, Minute };

// The user changed the number in one of the five date boxes (typed or spun);
// `number` is the box's content read as a real (text that is no number is 0).
struct BoxTyped {
    EntryField field = EntryField::Day;
    double number = 0;
};

// A key of the month pressed with the canvas focused; `today` is the clock's
// moment, which Home goes to.
struct KeyPressed {
    int key = 0;
    DateTime today = 0;
};

// The wheel turned over the month by whole notches: a notch away from the
// user goes back a month, as Page Up does.
struct WheelTurned {
    int notches = 0;
};

struct InputModeChosen {
    InputMode mode = InputMode::Gregorian;
};

// The leap-month box was ticked or cleared (by a click or its caption).
struct LeapTickSet {
    bool ticked = false;
};

enum class DisplayOption { StemBranch, Officer, Mansion };

struct OptionSet {
    DisplayOption option = DisplayOption::StemBranch;
    bool on = false;
};

struct SheetSizeChosen {
    std::int32_t months = 1;
};

using WindowEvent = std::variant<DayPressed, BoxTyped, KeyPressed, WheelTurned, InputModeChosen, LeapTickSet,
                                 OptionSet, SheetSizeChosen>;

// The date as the year, month and day boxes write it in the input mode: the
// Gregorian date, or the lunar date with its leap flag.
struct EntryDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    bool isLeap = false;

    friend bool operator==(const EntryDate&, const EntryDate&) = default;
};

EntryDate entryDateOf(DateTime moment, InputMode mode);

// The model after `event`. A typed year outside 100..9999 changes nothing
// (the user may be half-way through typing it); every other number is first
// limited to its range, the day to the month the other boxes name. In lunar
// input a leap tick for a month without a leap month gives the regular
// month, so the tick clears; in Gregorian input the tick is only shown.
WindowModel update(const WindowModel& model, const WindowEvent& event);

// Whether the option is on in `options`.
bool optionIsOn(const DisplayOptions& options, DisplayOption option);
