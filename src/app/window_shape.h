#pragma once

#include <QColor>
#include <QRegion>
#include <QSize>

// The shape of a skinned window of the given size: its frame's border
// pictures laid out at one image pixel per window pixel over the background,
// with every pure black pixel cut out, which rounds the four corners.
//
// The pictures are laid out afresh instead of taken from the frame canvas:
// at a fractional device pixel ratio (1.25, 1.5) the canvas holds more pixels
// than the window, and bringing them down to the window's size blends each
// black corner pixel with its neighbours, so that dark pixels would stay.
QRegion frameShape(QSize window, const QColor& background);
