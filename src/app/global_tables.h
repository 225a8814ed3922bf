#pragma once

struct WindowState;

// Gives the seven tables of the state their fixed lengths with every entry
// empty: the empty text, or 0 for the mansion flags. Called once at start,
// before the window exists.
void allocateGlobalTables(WindowState& state);

// Releases every text and table of the state, leaving it as a fresh state;
// run once when the program ends.
void releaseGlobals(WindowState& state);
