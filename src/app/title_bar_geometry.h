#pragma once

#include <QPoint>
#include <QRect>

// Where the painted title bar reacts, in screen coordinates. `window` is the
// window's place on the screen (left, top, width and height of its client
// area, which is the whole window since it has no system frame). Every bound
// is exclusive: a pointer on an edge is outside.

bool insideCloseButton(QPoint pointer, const QRect& window);
bool insideMinimiseButton(QPoint pointer, const QRect& window);
// The band that drags the window: the title bar left of the two buttons.
bool insideDragBand(QPoint pointer, const QRect& window);

// Where each button face is drawn on the frame canvas of the given width.
QRect closeButtonFace(int canvasWidth);
QRect minimiseButtonFace(int canvasWidth);
