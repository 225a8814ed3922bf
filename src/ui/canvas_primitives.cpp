#include "ui/canvas_primitives.h"

#include "ui/song_font.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace {

// SimSun's ascent is 220/256 of its em: the top of a text lies this far
// above its baseline, and every face standing in for it is placed the same way.
constexpr qreal songAscentPerEm = 220.0 / 256.0;

// Text of a face without a bold style of its own, thickened as FreeType
// thickens it on an unscaled screen (by a 24th of the em), which Qt leaves
// undone on a scaled surface. The smoothing it needs stays with this text.
void drawEmboldened(QPainter& painter, QPoint baseline, const QString& text, const QFont& font,
                    const QColor& color)
{
    QPainterPath outline;
    outline.addText(baseline, font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, color);
    painter.strokePath(outline,
                       QPen(color, font.pixelSize() / 24.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
}

} // namespace

int boundedCoordinate(int coordinate)
{
    constexpr int limit = 1 << 20;
    return std::clamp(coordinate, -limit, limit);
}

QRect drawLineOn(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& pen)
{
    x1 = boundedCoordinate(x1), y1 = boundedCoordinate(y1), x2 = boundedCoordinate(x2),
    y2 = boundedCoordinate(y2);
    if (x1 == x2 && y1 == y2) {
        painter.fillRect(QRect(x1, y1, 1, 1), pen);
        return {x1, y1, 1, 1};
    }
    // Through the pixel centres with square caps, so that the line covers
    // whole logical pixels, both ends included, at any scale.
    painter.setPen(QPen(pen, 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    return {QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))};
}

QRect drawRectangleOn(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& pen,
                      const QColor& brush)
{
    x1 = boundedCoordinate(x1), y1 = boundedCoordinate(y1), x2 = boundedCoordinate(x2),
    y2 = boundedCoordinate(y2);
    const QRect outline(QPoint(std::min(x1, x2), std::min(y1, y2)),
                        QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
    if (outline.isEmpty())
        return {};
    painter.fillRect(outline, pen);
    const QRect inside = outline.adjusted(1, 1, -1, -1);
    if (!inside.isEmpty())
        painter.fillRect(inside, brush);
    return outline;
}

QRect drawTextOn(QPainter& painter, int x, int y, const QString& text, const QFont& font,
                 const QFontMetrics& metrics, const QColor& color)
{
    if (text.isEmpty())
        return {};
    x = boundedCoordinate(x), y = boundedCoordinate(y);
    const QPoint baseline(x, y + qRound(font.pixelSize() * songAscentPerEm));
    if (font.bold() && !songFaceHasBold() && painter.device()->devicePixelRatioF() != 1) {
        drawEmboldened(painter, baseline, text, font, color);
    } else {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(baseline, text);
    }
    // Strokes may reach outside the em box (a stand-in face, an accent), so
    // the ink's own bounds count as well.
    return metrics.boundingRect(text).translated(baseline).united(
        QRect(x, y, metrics.horizontalAdvance(text), font.pixelSize()));
}
