#pragma once

#include "core/display_options.h"
#include "panel/model_update.h"

#include <string>

struct WindowState;
class QCheckBox;

// The three display options (stem-branch name, day officer, lunar mansion),
// stored between runs as 1 (on) or 0 (off).

// The option's check box in the state's window.
QCheckBox* optionBox(const WindowState& state, DisplayOption option);

// The model takes each option whose stored value is exactly 1 as on and the
// others as off; a missing or unreadable value, or any other number, reads
// as off.
void restoreDisplayOptions(WindowState& state);

// The options as stored, read as the boxes are ticked: from the INI file
// `settingsFile`, or the user's own store when it is empty.
DisplayOptions storedDisplayOptions(const std::string& settingsFile);

// The box was clicked to `on`: the month shows the option so, and the option
// is stored. When it cannot be stored, a tooltip beside the box says so, once
// a run, and the options last until the program ends.
void onDisplayOptionClicked(WindowState& state, DisplayOption option, bool on);

// The option's caption was pressed: flips the option, as a click on its box.
void onDisplayOptionCaptionPressed(WindowState& state, DisplayOption option);
