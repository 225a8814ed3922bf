#pragma once

#include <functional>

struct WindowState;

using ExitRoutine = std::function<void(WindowState&)>;

// The program's run: registers `exitRoutine` to run once when the run ends,
// shows the main window and runs the event loop until the window is gone. Returns the exit code, 0. A QApplication must
// exist. The routine is a parameter so that tests can watch it run.
int runProgram(WindowState& state, const ExitRoutine& exitRoutine);

// The same, with releaseGlobals as the exit routine.
int runProgram(WindowState& state);
