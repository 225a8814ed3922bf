#pragma once

struct WindowState;

// The main window's creation handler, run once when the window and its
// controls exist and the window is shown: the static texts, the display
// options as stored, the skinned frame, every table, the grid, the current
// date and time in the entry boxes, the month of today painted with today
// highlighted, and the detail panel filled. The entry boxes' handlers stay
// muted until the panel is filled; a year box below 100 (no number at all)
// ends the sequence with them still muted.
void onMainWindowCreated(WindowState& state);
