#pragma once

struct WindowState;

// Releases every text of the state, leaving it as a fresh state; the exit
// routine the program registers, run once when the program ends.
void releaseGlobals(WindowState& state);
