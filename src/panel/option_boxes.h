#pragma once

#include "core/display_options.h"
#include "model/model_update.h"

#include <string>

struct WindowState;
class QCheckBox;

// The three display options (stem-branch name, day officer, lunar mansion),
// stored between runs as 1 (on) or 0 (off).

// The option's check box in the state's window.
QCheckBox* optionBox(const WindowState& state, DisplayOption option);

// The options as stored, for the window's start: from the INI file
// `settingsFile`, or the user's own store when it is empty. An option whose
// stored value is exactly 1 is on; a missing or unreadable value, or any
// other number, reads as off.
DisplayOptions storedDisplayOptions(const std::string& settingsFile);

// A settings file that is not this program's own was neither read nor will
// it be written: the window says so from the start, once, and the options
// last for the run.
void sayForeignSettingsFile(WindowState& state);

// The box was clicked to `on`: the month shows the option so, and the option
// is stored. When it cannot be stored, the window says so once a run (above
// the text panel and beside the box), and the options last until the
// program ends.
void onDisplayOptionClicked(WindowState& state, DisplayOption option, bool on);

// The option's caption was pressed: flips the option, as a click on its box.
void onDisplayOptionCaptionPressed(WindowState& state, DisplayOption option);
