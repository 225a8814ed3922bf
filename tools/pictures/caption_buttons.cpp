/*
 * Paints two 88 by 32 button bitmaps and returns them with their file names. Each button draws in
 * this order: a white fill, then the gradient face, then a glyph passed in as a function pointer,
 * then the caption, so glyph and text lie over the face. Glyphs draw relative to the top left of
 * glyphBox, and the caption is centred in captionBox, to the right of the glyph.
 */
#include "caption_buttons.h"

#include "palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int buttonWidth = 88;
constexpr int buttonHeight = 32;
// 8 + 16 + 8 = 32, so the glyph is centred vertically.
const QRectF glyphBox(8, 8, 16, 16);
// Starts 3 pixels past the glyph's right edge at 24 and ends at 85, 3 pixels short of the button's
// edge.
const QRectF captionBox(27, 0, buttonWidth - 30, buttonHeight);

void paintFace(QPainter& painter)
{
    QLinearGradient fill(0, 0, 0, buttonHeight);
    fill.setColorAt(0, QColor(252, 253, 255));
    // Stops at 0.5 and 0.51 give an almost hard break at mid-height between a light upper half and
    // a darker lower half.
    fill.setColorAt(0.5, QColor(232, 240, 251));
    fill.setColorAt(0.51, QColor(219, 230, 248));
    fill.setColorAt(1, QColor(201, 217, 243));
    painter.setBrush(fill);
    painter.setPen(QPen(palette::outline, 1.0));
    // Half-pixel offsets put the 1-pixel pen on pixel centres, so the outline stays sharp under
    // antialiasing.
    painter.drawRoundedRect(QRectF(0.5, 0.5, buttonWidth - 1, buttonHeight - 1), 5, 5);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.0));
    // Inset 5 pixels at each end, matching the corner radius.
    painter.drawLine(QPointF(5, 1.5), QPointF(buttonWidth - 5, 1.5));
}

void paintPrinter(QPainter& painter)
{
    const QPointF at = glyphBox.topLeft();
    painter.setPen(QPen(palette::captionText, 1.0));
    painter.setBrush(Qt::white);
    // Drawn back to front, so each shape covers the lower edge of the one before.
    painter.drawRect(QRectF(at + QPointF(4.5, 0.5), QSizeF(7, 5)));
    painter.setBrush(palette::borderMid);
    painter.drawRoundedRect(QRectF(at + QPointF(0.5, 5.5), QSizeF(15, 7)), 1.5, 1.5);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(at + QPointF(3.5, 10.5), QSizeF(9, 5)));
    painter.setPen(QPen(palette::borderInner, 1.0));
    painter.drawLine(at + QPointF(5, 12.5), at + QPointF(11, 12.5));
    painter.fillRect(QRectF(at + QPointF(12, 7), QSizeF(2, 1.5)), QColor(120, 220, 120));
}

void paintDisk(QPainter& painter)
{
    const QPointF at = glyphBox.topLeft();
    QPainterPath body;
    // A 3-pixel diagonal cuts the top right corner.
    body.moveTo(at + QPointF(0.5, 0.5));
    body.lineTo(at + QPointF(12.5, 0.5));
    body.lineTo(at + QPointF(15.5, 3.5));
    body.lineTo(at + QPointF(15.5, 15.5));
    body.lineTo(at + QPointF(0.5, 15.5));
    body.closeSubpath();
    painter.setPen(QPen(palette::captionText, 1.0));
    painter.setBrush(palette::borderMid);
    painter.drawPath(body);
    painter.setBrush(QColor(236, 240, 248));
    painter.drawRect(QRectF(at + QPointF(3.5, 0.5), QSizeF(8, 5)));
    painter.fillRect(QRectF(at + QPointF(8.5, 1.5), QSizeF(2, 3)), palette::captionText);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(at + QPointF(2.5, 8.5), QSizeF(11, 7)));
}

QImage button(const QString& caption, void (*paintGlyph)(QPainter&))
{
    QImage image(buttonWidth, buttonHeight, QImage::Format_RGB32);
    // The white fill shows through the antialiased rounded corners.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFace(painter);
    paintGlyph(painter);
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(palette::captionText);
    painter.drawText(captionBox, Qt::AlignCenter, caption);
    return image;
}

} // namespace

PictureList captionButtons()
{
    return {
        {"PrintSheets.bmp", button(QStringLiteral("打印月历"), paintPrinter)},
        {"SaveSheets.bmp", button(QStringLiteral("保存月历"), paintDisk)},
    };
}
