#include "ui/retained_canvas.h"

#include "ui/canvas_primitives.h"
#include "ui/picture_bytes.h"
#include "ui/song_font.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

constexpr qreal largestBackingScale = 8.0;

QSize devicePixels(QSize logical, qreal scale)
{
    return {qCeil(logical.width() * scale), qCeil(logical.height() * scale)};
}

// A new backing image of the given logical size and scale holding what
// `previous` holds, where it fits; the rest is background.
QImage rebuiltBacking(const QImage& previous, QSize logical, qreal scale, const QColor& background)
{
    QImage image(devicePixels(logical, scale), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(scale);
    image.fill(background);
    if (!previous.isNull()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, previous.devicePixelRatio() != scale);
        painter.drawImage(QPointF(0, 0), previous);
    }
    return image;
}

} // namespace

RetainedCanvas::RetainedCanvas(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel comes from the backing image; the toolkit need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pointer moves are reported with no button held, for the title buttons' hover faces.
    setMouseTracking(true);
    matchBackingToWidget();
    chooseFont();
}

void RetainedCanvas::setPenColor(const QColor& color)
{
    penColor_ = color;
}

void RetainedCanvas::setTextColor(const QColor& color)
{
    textColor_ = color;
}

void RetainedCanvas::setBackgroundColor(const QColor& color)
{
    backgroundColor_ = color;
}

void RetainedCanvas::setFontPixelSize(int pixelSize)
{
    fontPixelSize_ = std::max(pixelSize, 1);
    chooseFont();
}

void RetainedCanvas::setFontBold(bool bold)
{
    fontBold_ = bold;
    chooseFont();
}

void RetainedCanvas::chooseFont()
{
    // Kept with its metrics: a month page draws and measures some two hundred
    // texts, and looking the face up for each cost more than drawing it.
    font_ = songFont(fontPixelSize_, fontBold_, wantedBackingScale());
    metrics_ = QFontMetrics(font_);
}

void RetainedCanvas::setClipRect(const QRect& clip)
{
    clip_ = clip;
}

void RetainedCanvas::clearClipRect()
{
    clip_.reset();
}

void RetainedCanvas::clear()
{
    paint([this](QPainter& painter) {
        painter.fillRect(rect(), backgroundColor_);
        return rect();
    });
}

void RetainedCanvas::clearRect(int x, int y, int width, int height)
{
    x = boundedCoordinate(x), y = boundedCoordinate(y), width = boundedCoordinate(width),
    height = boundedCoordinate(height);
    if (width < 1 || height < 1)
        return;
    const QRect area(x, y, width, height);
    paint([&](QPainter& painter) {
        painter.fillRect(area, backgroundColor_);
        return area;
    });
}

void RetainedCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    paint([&](QPainter& painter) { return drawLineOn(painter, x1, y1, x2, y2, penColor_); });
}

void RetainedCanvas::drawText(int x, int y, const QString& text)
{
    paint([&](QPainter& painter) { return drawTextOn(painter, x, y, text, font_, metrics_, textColor_); });
}

int RetainedCanvas::textWidth(const QString& text) const
{
    return metrics_.horizontalAdvance(text);
}

void RetainedCanvas::drawPicture(int x, int y, int width, int height, const QImage& picture)
{
    x = boundedCoordinate(x), y = boundedCoordinate(y), width = boundedCoordinate(width),
    height = boundedCoordinate(height);
    if (picture.isNull() || width < 1 || height < 1)
        return;
    const QRect area(x, y, width, height);
    paint([&](QPainter& painter) {
        painter.drawImage(area, picture);
        return area;
    });
}

bool RetainedCanvas::drawPicture(int x, int y, int width, int height, const QByteArray& pictureBytes)
{
    const QSize wanted =
        devicePixels(QSize(boundedCoordinate(width), boundedCoordinate(height)), wantedBackingScale());
    const QImage picture = pictureFromBytes(pictureBytes, wanted);
    if (picture.isNull())
        return false;
    drawPicture(x, y, width, height, picture);
    return true;
}

QImage RetainedCanvas::snapshot(qreal scale) const
{
    if (!(scale > 0) || !qIsFinite(scale))
        return {};
    const QSize pixels(qRound(width() * scale), qRound(height() * scale));
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(scale);
    image.fill(backgroundColor_);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, backing_.devicePixelRatio() != scale);
    painter.drawImage(QPointF(0, 0), backing_);
    return image;
}

void RetainedCanvas::setMinimumBackingScale(qreal scale)
{
    minimumBackingScale_ = qIsFinite(scale) ? std::clamp(scale, 1.0, largestBackingScale) : 1.0;
    matchBackingToWidget();
}

void RetainedCanvas::paintEvent(QPaintEvent*)
{
    // The screen, and with it the device pixel ratio, may have changed since the last paint.
    matchBackingToWidget();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          backing_.devicePixelRatio() != devicePixelRatioF());
    painter.drawImage(QPointF(0, 0), backing_);
}

void RetainedCanvas::resizeEvent(QResizeEvent*)
{
    matchBackingToWidget();
}

void RetainedCanvas::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey)
        emit menuKeyPressed();
    else
        emit keyPressed(event->key());
}

void RetainedCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    const QPoint pressed(qFloor(position.x()), qFloor(position.y()));
    if (event->button() == Qt::LeftButton)
        emit leftButtonPressed(pressed);
    else if (event->button() == Qt::RightButton)
        emit rightButtonPressed(pressed);
    else
        event->ignore();
}

void RetainedCanvas::wheelEvent(QWheelEvent* event)
{
    const int notches = wheelNotches_.add(event->angleDelta().y());
    if (notches != 0)
        emit wheelTurned(notches);
    event->accept();
}

bool RetainedCanvas::event(QEvent* event)
{
    // A tip set on the canvas itself (a title-bar button's) is Qt's to show.
    if (event->type() != QEvent::ToolTip || !toolTip().isEmpty())
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    emit tipAsked(help->pos(), help->globalPos());
    return true;
}

void RetainedCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    emit pointerMoved(QPoint(qFloor(position.x()), qFloor(position.y())));
}

qreal RetainedCanvas::wantedBackingScale() const
{
    return std::max(devicePixelRatioF(), minimumBackingScale_);
}

void RetainedCanvas::matchBackingToWidget()
{
    const qreal scale = wantedBackingScale();
    if (backing_.size() == devicePixels(size(), scale) && backing_.devicePixelRatio() == scale)
        return;
    const bool rescaled = backing_.devicePixelRatio() != scale;
    backing_ = rebuiltBacking(backing_, size(), scale, backgroundColor_);
    // A face's bitmaps serve only the sizes they were drawn for, in device pixels.
    if (rescaled)
        chooseFont();
}

void RetainedCanvas::paint(const std::function<QRect(QPainter&)>& draw)
{
    // A resize of a hidden widget reaches resizeEvent only when it is shown;
    // drawing must already use the new size.
    matchBackingToWidget();
    if (backing_.isNull())
        return;
    QRect changed;
    {
        QPainter painter(&backing_);
        if (clip_)
            painter.setClipRect(*clip_);
        changed = draw(painter);
    }
    // Only the changed part is repainted: the frame canvas covers the whole
    // window and is drawn on at every pointer move. The margin covers
    // smoothing and the rounding of fractional pixel ratios.
    update(changed.adjusted(-2, -2, 2, 2));
}
