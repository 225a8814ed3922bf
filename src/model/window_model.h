#pragma once

// The window's session as one value: which moment is selected, how the date
// boxes read it, which extra lines the month shows, how many months a sheet
// holds, and what the window knows of the world outside it (today by the
// program's one clock, the remembered days as their folder has them, the
// notices of start-up). Every input and every outside change makes the next
// value from the last, and the screen is drawn from the value alone, so two
// ways to the same day show the same screen. What follows from the moment
// (the month shown, its lunar date) is worked out from it, never kept beside
// it.

#include "core/date_time.h"
#include "core/display_options.h"
#include "remembered/day_folder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class InputMode { Gregorian, Lunar };

// What the text panel (编辑框1) holds besides the notices above it.
enum class TextPanelContent {
    // The program's description, until the day's advice is asked for.
    About,
    // The officer's advice and the mansion's verse of the selected day,
    // empty while neither option is on or outside the almanac's years.
    Advice,
    // The title and the moment the logo was pressed.
    TitleAndMoment,
    // The greeting with the maker's web address.
    MakerGreeting,
};

struct WindowModel {
    // Today's date and time until the user picks another; the date
    // 2000-01-01 01:01 of the window definition before the window starts.
    DateTime selectedMoment = 36526 + (1.0 + 1.0 / 60) / 24;
    // The one clock's moment, to the minute, as of the last change of date
    // (or the start): the day the month frames as today and Home goes to.
    DateTime today = selectedMoment;
    InputMode inputMode = InputMode::Gregorian;
    // The 闰月 box as the user left it. A typed year or month keeps it, so
    // that a leap month is reached through a year without one; the screen
    // ticks it only where the selected day lies in a leap month.
    bool leapTicked = false;
    DisplayOptions options;
    // Month pages on one printed sheet: 1, 2, 4, 6, 8, 10 or 12.
    std::int32_t sheetMonths = 1;
    // The term the solar-term box looks up (1..24) in the selected moment's
    // year; 0 while it names the selected half-month's own term.
    std::int32_t solarTermNumber = 0;
    // The user's remembered days as last read from their folder, in the
    // order of their files: the month marks them and the menu changes them.
    std::vector<StoredDay> rememberedDays;
    // Why the folder could not be read at its last reading; the panel says
    // it for as long as it lasts, so that missing days are never a surprise.
    std::optional<FolderProblem> rememberedDaysProblem;
    TextPanelContent textPanel = TextPanelContent::About;
    // When the logo was pressed, for TitleAndMoment.
    DateTime pressedMoment = 0;
    // Said once above the text panel's content: an official-days file that
    // was ignored, options that will not be kept.
    std::vector<std::string> notices;
    // False once an option could not be stored: the options then last for
    // the run and no click tries (or says so) again.
    bool optionsKept = true;

    friend bool operator==(const WindowModel&, const WindowModel&) = default;
};
