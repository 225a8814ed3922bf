/*
 * Renders the name in bold italic 15-pixel serif text, shaded from the border's mid blue down to
 * navy, centred on a transparent 106 x 17 image. It is kept as PNG so the transparency survives.
 */
#include "wordmark.h"

#include "palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

PictureList wordmark()
{
    QImage image(106, 17, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Serif");
    font.setPixelSize(15);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    QLinearGradient ink(0, 2, 0, 15);
    ink.setColorAt(0, palette::borderMid);
    ink.setColorAt(1, palette::navy);
    painter.setPen(QPen(ink, 1.0));
    painter.drawText(QRectF(0, -1, 106, 17), Qt::AlignCenter, QStringLiteral("Varnadel"));
    return {{"Wordmark.png", image}};
}
