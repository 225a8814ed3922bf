#pragma once

#include <QByteArray>
#include <QPoint>

struct WindowState;
class QWidget;
class RetainedCanvas;

// The painted frame of a window without a system frame: its title band,
// borders, curved corners, icon, title and the minimise and close buttons,
// drawn on `canvas`, which is stretched over the whole window and kept
// beneath every other control. The first window ever framed is the main
// window; only it gets the minimise button.
//
// A window of width 160 or less, or height 40 or less, is refused: it is
// destroyed and a message says so.
//
// `state` must outlive the windows it records.
void paintWindowFrame(WindowState& state, QWidget* window, RetainedCanvas* canvas, const QByteArray& iconBytes);

// Pointer moved over the frame canvas to `pointer` (screen coordinates):
// lights the button under it and shows that button's tooltip.
void trackTitleButtons(WindowState& state, QWidget* window, RetainedCanvas* canvas, QPoint pointer);

// Left button pressed on the frame canvas at `pointer` (screen coordinates):
// minimises, starts a window drag or closes the window.
void pressTitleBar(WindowState& state, QWidget* window, RetainedCanvas* canvas, QPoint pointer);
