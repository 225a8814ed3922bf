#pragma once

#include <QString>

struct WindowState;

// The window's title: the program's name and edition with the maker's web
// address.
QString windowTitleText();

// The main window's creation handler, run once when the window and its
// controls exist and the window is shown: the static texts, the display
// options as stored, the skinned frame, every table, the canvas header, and
// the clock's moment selected and shown, with the about text in the text
// panel.
void onMainWindowCreated(WindowState& state);
