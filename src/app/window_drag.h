#pragma once

#include <QPoint>

class QWidget;

// Moves `window` with the pointer until the left button is released; the
// press happened at `pointer` (screen coordinates) on `grabber`. The window
// system moves the window where it offers that; elsewhere (no window manager,
// or one that refuses) the window follows the pointer's moves over `grabber`.
void startWindowDrag(QWidget* window, QWidget* grabber, QPoint pointer);
