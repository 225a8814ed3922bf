#pragma once

struct WindowState;

// The main window's creation handler, run once when the window and its
// controls exist and the window is shown: the static texts, the display
// options as stored, the skinned frame, every table, the canvas header, and
// the window opened on the clock's moment with the stored options (today's
// advice in the text panel when they ask for it, the about text otherwise)
// and the keyboard on the month.
void onMainWindowCreated(WindowState& state);
