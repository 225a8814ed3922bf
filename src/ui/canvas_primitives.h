#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

// The drawing calls of the calendar's canvases on any painter: the window's
// retained canvas, an off-screen page at print resolution, a sheet. Drawn by
// one set of calls, the same page gives the same pixels wherever it is drawn.
// Coordinates are logical pixels; any int is accepted.

// A coordinate limited to far outside any screen, yet small enough that no
// sum of two of them overflows: callers may pass any number.
int boundedCoordinate(int coordinate);

// A 1-pixel line; both end points are drawn. Returns the area it covers.
QRect drawLineOn(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& pen);

// The rectangle whose corners are (x1, y1) and (x2, y2), the far corner
// excluded, outlined in `pen` and filled with `brush`. Returns its area.
QRect drawRectangleOn(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& pen, const QColor& brush);

// One line of text whose em box has its top-left corner at (x, y), as SimSun
// places it, whichever face stands in for it; a bold text of a face without
// a bold style is thickened on a scaled surface. Returns the area its ink
// may cover.
QRect drawTextOn(QPainter& painter, int x, int y, const QString& text, const QFont& font,
                 const QFontMetrics& metrics, const QColor& color);
