#pragma once

struct WindowState;
class MainWindow;

// Binds the events of the window's controls to their handlers, as the window
// definition lists them.
void bindWindowEvents(WindowState& state, MainWindow& window);
