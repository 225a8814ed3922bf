#pragma once

#include "ui/wheel_notches.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QResizeEvent;
class QWheelEvent;

// A drawing surface that keeps what is drawn on it. Every drawing call paints
// into a backing image at the screen's device pixel ratio (or a higher one
// asked for), and the widget repaints itself from that image, so the drawing
// survives hiding, covering and resizing. The drawing state (colours, font
// size and weight) stays as the last caller left it.
//
// Coordinates are logical pixels from the top-left corner of the canvas.
class RetainedCanvas : public QWidget {
    Q_OBJECT

public:
    explicit RetainedCanvas(QWidget* parent = nullptr);

    void setPenColor(const QColor& color);
    QColor penColor() const { return penColor_; }
    void setTextColor(const QColor& color);
    QColor textColor() const { return textColor_; }
    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return backgroundColor_; }

    void setFontPixelSize(int pixelSize);
    int fontPixelSize() const { return fontPixelSize_; }
    void setFontBold(bool bold);

    // Limits every drawing call to the rectangle until the limit is lifted, so
    // that the ink of a text never reaches past the area it belongs to.
    void setClipRect(const QRect& clip);
    void clearClipRect();

    // Fills the whole canvas, or the given rectangle, with the background
    // colour. A rectangle narrower or lower than 1 pixel clears nothing.
    void clear();
    void clearRect(int x, int y, int width, int height);

    // A 1-pixel line in the pen colour; both end points are drawn.
    void drawLine(int x1, int y1, int x2, int y2);

    // One line of text in the current font and text colour; (x, y) is the
    // top-left corner of the text and the background shows through between
    // the strokes.
    void drawText(int x, int y, const QString& text);

    // Measured in the current font.
    int textWidth(const QString& text) const;

    // Draw a picture stretched into the rectangle (x, y, width, height). The
    // byte form takes BMP or icon bytes and returns false, drawing nothing,
    // when they hold no picture.
    void drawPicture(int x, int y, int width, int height, const QImage& picture);
    bool drawPicture(int x, int y, int width, int height, const QByteArray& pictureBytes);

    // Runs `draw` on the backing image, within the clip rectangle when one is
    // set, and repaints the logical area `draw` returns as the one it touched.
    void paint(const std::function<QRect(QPainter&)>& draw);

    // What is drawn, as an image of the canvas's logical size times `scale`
    // pixels whose device pixel ratio is `scale`. A scale that is not a
    // positive number gives a null image.
    QImage snapshot(qreal scale) const;

    // The backing image keeps at least this many pixels per logical pixel
    // (limited to 1 .. 8), so that a snapshot taken at that scale is as sharp
    // as the drawing calls made it. What is already drawn is rescaled.
    void setMinimumBackingScale(qreal scale);
    qreal backingScale() const { return backing_.devicePixelRatio(); }

signals:
    void leftButtonPressed(QPoint position);
    void rightButtonPressed(QPoint position);
    // The keyboard's menu key or Shift+F10, the keys that open a context
    // menu, pressed while the canvas has the focus.
    void menuKeyPressed();
    void pointerMoved(QPoint position);
    // A key pressed while the canvas has the focus (a press on a canvas that
    // takes the focus gives it).
    void keyPressed(int key);
    // The wheel turned by whole notches over the canvas, positive away from
    // the user.
    void wheelTurned(int notches);
    // The pointer rested on the canvas, which has no tip of its own: a tip
    // for that place may show.
    void tipAsked(QPoint position, QPoint globalPosition);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    qreal wantedBackingScale() const;
    void chooseFont();
    void matchBackingToWidget();

    QImage backing_;
    qreal minimumBackingScale_ = 1.0;
    std::optional<QRect> clip_;
    QColor penColor_ = Qt::black;
    QColor textColor_ = Qt::black;
    QColor backgroundColor_ = Qt::white;
    int fontPixelSize_ = 12;
    bool fontBold_ = false;
    QFont font_;
    QFontMetrics metrics_{font_};
    WheelNotches wheelNotches_;
};
