#include "view/canvas_drawing.h"

#include "ui/canvas_primitives.h"
#include "ui/retained_canvas.h"
#include "ui/song_font.h"

#include <QFontMetrics>
#include <QPainter>

#include <map>
#include <utility>

namespace {

// Paints the items with fonts looked up once for each size and weight: a
// month page draws some two hundred texts in two or three fonts.
class ItemPainter {
public:
    explicit ItemPainter(QPainter& painter)
        : painter_(painter)
    {
    }

    QRect operator()(const FilledRectItem& item) const
    {
        return drawRectangleOn(painter_, item.x1, item.y1, item.x2, item.y2, item.outline, item.fill);
    }

    QRect operator()(const LineItem& item) const
    {
        return drawLineOn(painter_, item.from.x(), item.from.y(), item.to.x(), item.to.y(), item.color);
    }

    QRect operator()(const TextItem& item)
    {
        const auto& [font, metrics] = fontOf(item.font);
        return drawTextOn(painter_, item.position.x(), item.position.y(), item.text, font, metrics, item.color);
    }

private:
    const std::pair<QFont, QFontMetrics>& fontOf(const CanvasFont& wanted)
    {
        const std::pair key{wanted.pixelSize, wanted.bold};
        auto found = fonts_.find(key);
        if (found == fonts_.end()) {
            const QFont font = songFont(wanted.pixelSize, wanted.bold, painter_.device()->devicePixelRatioF());
            found = fonts_.emplace(key, std::pair{font, QFontMetrics(font)}).first;
        }
        return found->second;
    }

    QPainter& painter_;
    std::map<std::pair<int, bool>, std::pair<QFont, QFontMetrics>> fonts_;
};

QRect paintItems(ItemPainter& itemPainter, const CanvasDrawing& drawing)
{
    QRect touched;
    for (const DrawItem& item : drawing)
        touched |= std::visit(itemPainter, item);
    return touched;
}

} // namespace

QRect paintDrawing(QPainter& painter, const CanvasDrawing& drawing)
{
    ItemPainter itemPainter(painter);
    return paintItems(itemPainter, drawing);
}

QRect paintDrawings(QPainter& painter, const std::vector<ClippedDrawing>& drawings)
{
    ItemPainter itemPainter(painter);
    QRect touched;
    for (const ClippedDrawing& drawing : drawings) {
        // Within whatever clip the caller set, such as a sheet's cell.
        painter.save();
        painter.setClipRect(drawing.clip, Qt::IntersectClip);
        touched |= paintItems(itemPainter, drawing.items);
        painter.restore();
    }
    return touched;
}

void paintDrawings(RetainedCanvas& canvas, const std::vector<ClippedDrawing>& drawings)
{
    canvas.paint([&drawings](QPainter& painter) { return paintDrawings(painter, drawings); });
}

void paintDrawing(RetainedCanvas& canvas, const CanvasDrawing& drawing)
{
    canvas.paint([&drawing](QPainter& painter) { return paintDrawing(painter, drawing); });
}

void paintDrawing(RetainedCanvas& canvas, const CanvasDrawing& drawing, const QRect& clip)
{
    canvas.setClipRect(clip);
    paintDrawing(canvas, drawing);
    canvas.clearClipRect();
}

int smallFontWidth(const QString& text)
{
    // Measured as the canvas measures, so that a centred text is centred on screen.
    return QFontMetrics(songFont(smallFont.pixelSize, smallFont.bold)).horizontalAdvance(text);
}
