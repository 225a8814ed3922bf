#pragma once

#include "engine/display_options.h"

#include <string>

struct WindowState;
class QCheckBox;

// The three display options (stem-branch name, day officer, lunar mansion):
// each is its check box's tick, stored between runs as 1 (on) or 0 (off).

enum class DisplayOption { StemBranch, Officer, Mansion };

// The option's check box in the state's window.
QCheckBox* optionBox(const WindowState& state, DisplayOption option);

// Ticks each box whose stored value is exactly 1 and clears the others; a
// missing or unreadable value, or any other number, reads as off.
void restoreDisplayOptions(WindowState& state);

// The options as stored, read as the boxes are ticked: from the INI file
// `settingsFile`, or the user's own store when it is empty.
DisplayOptions storedDisplayOptions(const std::string& settingsFile);

// The box was clicked: repaints the month of the selected moment with the
// new tick in force, then stores the tick. When it cannot be stored, a
// tooltip beside the box says so, once a run, and the options last until
// the program ends.
void onDisplayOptionClicked(WindowState& state, DisplayOption option);

// The option's caption was pressed: flips the box, then acts as its click.
void onDisplayOptionCaptionPressed(WindowState& state, DisplayOption option);
