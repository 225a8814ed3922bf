#include "ui/canvas_primitives.h"

#include "ui/song_font.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// SimSun's ascent is 220/256 of its em: the top of a text lies this far
// above its baseline, and every face standing in for it is placed the same way.
constexpr qreal songAscentPerEm = 220.0 / 256.0;

QPen emboldeningPen(const QFont& font, const QColor& color, int times = 1)
{
    return QPen(color, times * font.pixelSize() / 24.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The regular outlines of a run's glyphs at their places, as a page shows
// them: a page has no thickened glyphs.
QPainterPath glyphOutline(const QGlyphRun& run, const QFont& font)
{
    QFont regular = font;
    regular.setBold(false);
    const QRawFont regularFace = QRawFont::fromFont(regular);
    QPainterPath outline;
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
        outline.addPath(regularFace.pathForGlyph(glyphs[i]).translated(positions[i]));
    return outline;
}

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
    painter.strokePath(outline, emboldeningPen(font, color));
    painter.restore();
}

// The run with each word (the glyphs between two spaces) set in its face's
// own advances, which are also the widths a PDF gives its glyphs, and
// centred in the room the screen's hinted advances give it. A viewer joins
// a PDF's glyphs into words by the white it finds between them: placed at
// the hinted advances, which at small sizes are wider by a tenth of the em
// and more, a year read "2 026 年". Each word keeps its middle, so centred
// texts stay centred and no word reaches further than on the screen.
QGlyphRun withWordsInDesignAdvances(const QGlyphRun& run)
{
    const QRawFont face = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    QList<QPointF> positions = run.positions();
    const QList<QPointF> hinted = face.advancesForGlyphIndexes(glyphs);
    const QList<QPointF> design = face.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    if (positions.size() != glyphs.size() || hinted.size() != glyphs.size() || design.size() != glyphs.size())
        return run;
    const QList<quint32> spaces = face.glyphIndexesForString(QStringLiteral(" "));
    const auto isSpace = [&spaces](quint32 glyph) { return !spaces.isEmpty() && glyph == spaces.front(); };
    for (qsizetype first = 0; first < glyphs.size();) {
        if (isSpace(glyphs[first])) {
            ++first;
            continue;
        }
        qsizetype end = first;
        qreal designWidth = 0;
        for (; end < glyphs.size() && !isSpace(glyphs[end]); ++end)
            designWidth += design[end].x();
        const qreal hintedWidth = positions[end - 1].x() + hinted[end - 1].x() - positions[first].x();
        qreal x = positions[first].x() + (hintedWidth - designWidth) / 2;
        for (qsizetype i = first; i < end; ++i) {
            positions[i].setX(x);
            x += design[i].x();
        }
        first = end;
    }
    QGlyphRun placed = run;
    placed.setPositions(positions);
    return placed;
}

// Text on a page (a printer, a PDF), laid out as on the screen, where Qt
// would lay it out with the face's unhinted widths instead: each word stands
// where the screen places it, its glyphs as withWordsInDesignAdvances sets
// them, and stays text, so that a viewer finds and copies it. A bold text
// of a face without a bold style, which a page draws regular, is thickened
// by a stroke along its outline as much as on a scaled screen: FreeType's
// bold and the stroke there each add a 48th of the em on either side.
void drawOnPage(QPainter& painter, QPoint baseline, const QString& text, const QFont& font, const QColor& color)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF origin = QPointF(baseline) - QPointF(0, line.ascent());
    const bool thickened = font.bold() && !songFaceHasBold();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color);
    for (const QGlyphRun& hintedRun : layout.glyphRuns()) {
        const QGlyphRun run = withWordsInDesignAdvances(hintedRun);
        painter.drawGlyphRun(origin, run);
        if (thickened)
            painter.strokePath(glyphOutline(run, font).translated(origin), emboldeningPen(font, color, 2));
    }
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
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        drawOnPage(painter, baseline, text, font, color);
    } else if (font.bold() && !songFaceHasBold() && painter.device()->devicePixelRatioF() != 1) {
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
