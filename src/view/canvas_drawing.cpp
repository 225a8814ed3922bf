#include "view/canvas_drawing.h"

#include "ui/retained_canvas.h"
#include "ui/song_font.h"

#include <QFontMetrics>

namespace {

struct ItemPainter {
    RetainedCanvas& canvas;

    void operator()(const FilledRectItem& item) const
    {
        canvas.setPenColor(item.outline);
        canvas.setBrushColor(item.fill);
        canvas.drawRectangle(item.x1, item.y1, item.x2, item.y2);
    }

    void operator()(const LineItem& item) const
    {
        canvas.setPenColor(item.color);
        canvas.drawLine(item.from.x(), item.from.y(), item.to.x(), item.to.y());
    }

    void operator()(const TextItem& item) const
    {
        canvas.setFontPixelSize(item.font.pixelSize);
        canvas.setFontBold(item.font.bold);
        canvas.setTextColor(item.color);
        canvas.drawText(item.position.x(), item.position.y(), item.text);
    }
};

} // namespace

void paintDrawing(RetainedCanvas& canvas, const CanvasDrawing& drawing)
{
    const ItemPainter painter{canvas};
    for (const DrawItem& item : drawing)
        std::visit(painter, item);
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
