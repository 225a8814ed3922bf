/*
 * Draws the title bar's button faces. Each face fills a 20 x 21 image with the light area's
 * colours from band row 10 down, paints a rounded gradient rectangle over it in a normal or hot
 * look, then a navy bar or cross. titleButtons pairs both glyphs with both looks, giving four
 * pictures.
 */
#include "title_buttons.h"

#include "palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int faceWidth = 20;
constexpr int faceHeight = 21;
// The faces are drawn at y = 10 of the band; their corners take the light
// area's colour there, so they sit on it without a seam.
constexpr int bandRowOfTop = 10;

enum class Glyph { Bar, Cross };

struct FaceLook {
    QColor edge;
    QColor fillTop;
    QColor fillBottom;
};

const FaceLook normalLook{QColor(140, 160, 202), QColor(252, 253, 255), QColor(218, 229, 247)};
const FaceLook hotLook{palette::hotEdge, QColor(255, 255, 255), QColor(234, 243, 255)};

void paintBackground(QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, palette::lightAreaColour(bandRowOfTop + y));
}

void paintGlyph(QPainter& painter, Glyph glyph)
{
    if (glyph == Glyph::Bar) {
        // A 10-pixel bar at x 5 leaves 5 pixels on each side of the 20-wide face.
        painter.fillRect(QRect(5, 13, 10, 3), palette::navy);
        return;
    }
    painter.setPen(QPen(palette::navy, 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(6.5, 6.5), QPointF(13.5, 14.5));
    painter.drawLine(QPointF(13.5, 6.5), QPointF(6.5, 14.5));
}

QImage face(Glyph glyph, const FaceLook& look)
{
    QImage image(faceWidth, faceHeight, QImage::Format_RGB32);
    paintBackground(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, faceHeight);
    fill.setColorAt(0, look.fillTop);
    fill.setColorAt(1, look.fillBottom);
    painter.setBrush(fill);
    painter.setPen(QPen(look.edge, 1.0));
    // Insetting by half a pixel puts the 1-pixel edge on whole pixels, from column 0 to column 19.
    painter.drawRoundedRect(QRectF(0.5, 0.5, faceWidth - 1, faceHeight - 1), 3, 3);
    paintGlyph(painter, glyph);
    return image;
}

} // namespace

PictureList titleButtons()
{
    return {
        {"MinimiseButton.bmp", face(Glyph::Bar, normalLook)},
        {"MinimiseButtonHot.bmp", face(Glyph::Bar, hotLook)},
        {"CloseButton.bmp", face(Glyph::Cross, normalLook)},
        {"CloseButtonHot.bmp", face(Glyph::Cross, hotLook)},
    };
}
