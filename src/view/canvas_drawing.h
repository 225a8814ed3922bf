#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <variant>
#include <vector>

class QPainter;
class RetainedCanvas;

// What the month view draws, as data: the painters compute a list of items
// and hand it to the canvas in one place, so that positions, colours and
// fonts can be checked without reading pixels.

struct CanvasFont {
    int pixelSize = 12;
    bool bold = false;

    friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// 9 pt and 11 pt bold of the Song face, as pixel sizes.
inline constexpr CanvasFont smallFont{12, false};
inline constexpr CanvasFont dayNumberFont{15, true};

// The rectangle with corners (x1, y1) and (x2, y2), the far corner excluded,
// filled and outlined.
struct FilledRectItem {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    QColor fill;
    QColor outline;

    friend bool operator==(const FilledRectItem&, const FilledRectItem&) = default;
};

// A 1-pixel line, both end points drawn.
struct LineItem {
    QPoint from;
    QPoint to;
    QColor color;

    friend bool operator==(const LineItem&, const LineItem&) = default;
};

// One line of text; `position` is its top-left corner.
struct TextItem {
    QPoint position;
    QString text;
    QColor color;
    CanvasFont font;

    friend bool operator==(const TextItem&, const TextItem&) = default;
};

using DrawItem = std::variant<FilledRectItem, LineItem, TextItem>;
using CanvasDrawing = std::vector<DrawItem>;

// Draws the items in order, each in its own colours and font, on any
// painter: the window's canvas, an off-screen page, a sheet. Returns the
// area the items may have touched.
QRect paintDrawing(QPainter& painter, const CanvasDrawing& drawing);

// The same on the window's retained canvas, whose own drawing state (pen,
// colours, font) the items leave as it was.
void paintDrawing(RetainedCanvas& canvas, const CanvasDrawing& drawing);

// The same, nothing drawn outside `clip`.
void paintDrawing(RetainedCanvas& canvas, const CanvasDrawing& drawing, const QRect& clip);

// Items drawn within a clip rectangle, so that no ink leaves its cell.
struct ClippedDrawing {
    QRect clip;
    CanvasDrawing items;
};

// Draws each drawing within its own clip rectangle, in order, with the fonts
// looked up once for all of them: a month's cells share two or three fonts.
// Returns the area the items may have touched.
QRect paintDrawings(QPainter& painter, const std::vector<ClippedDrawing>& drawings);

// The same on the window's retained canvas.
void paintDrawings(RetainedCanvas& canvas, const std::vector<ClippedDrawing>& drawings);

// The width of a text in 9 pt, the font every position of the view is
// measured in.
using TextMeasure = int (*)(const QString& text);
int smallFontWidth(const QString& text);
