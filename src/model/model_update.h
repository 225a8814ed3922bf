#pragma once

// Every input of the window and every change from outside it (the date, the
// remembered days' folder, a notice) as an event, and the one rule that makes
// the next model from the last. No widget is read or written here: the
// handlers turn what happened into an event, and the show step draws the
// result.

#include "core/date_time.h"
#include "core/display_options.h"
#include "model/month_keys.h"
#include "model/window_model.h"
#include "remembered/day_folder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The window opened at `now` with the options as stored and the notices of
// its start (an official-days file that was ignored).
struct WindowOpened {
    DateTime now = 0;
    DisplayOptions options;
    std::vector<std::string> notices;
};

// The one clock's date changed (midnight, a clock set by hand, a wake from
// sleep, another time zone); `now` is the clock's moment.
struct DateChanged {
    DateTime now = 0;
};

// The remembered days' folder was read again and holds `days`, or could
// not be read at all.
struct RememberedDaysRead {
    std::vector<StoredDay> days;
    std::optional<FolderProblem> folderProblem;
};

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

// A key of the month pressed with the canvas focused.
struct KeyPressed {
    MonthKey key = MonthKey::Home;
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

// The user changed the solar-term box's number, read as a real.
struct SolarTermTyped {
    double number = 0;
};

// The logo was pressed at `now`; the wordmark was pressed.
struct LogoPressed {
    DateTime now = 0;
};
struct WordmarkPressed {};

// The options could not be stored, for `reason` (a phrase of the window's).
struct OptionsNotKept {
    std::string reason;
};

using WindowEvent = std::variant<WindowOpened, DateChanged, RememberedDaysRead, DayPressed, BoxTyped, KeyPressed,
                                 WheelTurned, InputModeChosen, LeapTickSet, OptionSet, SheetSizeChosen,
                                 SolarTermTyped, LogoPressed, WordmarkPressed, OptionsNotKept>;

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
// input a typed year or month keeps the leap tick and lands on that month's
// leap month where the year has one; a tick for a month without a leap
// month gives the regular month, so the tick clears; in Gregorian input the
// tick is only shown. A new date moves the selection with today when today
// was selected, and only today's frame otherwise. A new day or option turns
// the text panel to the day's advice while an advice option is on.
WindowModel update(const WindowModel& model, const WindowEvent& event);

// Whether `options` ask for the day's advice (the officer or the mansion).
bool asksForAdvice(const DisplayOptions& options);

// Whether the option is on in `options`.
bool optionIsOn(const DisplayOptions& options, DisplayOption option);
