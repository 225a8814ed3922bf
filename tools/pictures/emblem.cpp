#include "emblem.h"

#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor gold(255, 204, 64);
const QColor goldEdge(214, 150, 20);

// A crescent opening to the upper right, inside the circle of the given
// centre and radius.
QPainterPath crescent(QPointF centre, double radius)
{
    QPainterPath moon;
    moon.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.35), radius * 0.85, radius * 0.85);
    return moon.subtracted(bite);
}

QPainterPath star(QPointF centre, double outer)
{
    QPainterPath path;
    for (int i = 0; i < 8; ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.38;
        const double angle = M_PI / 4 * i - M_PI / 2;
        const QPointF p = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QImage emblem()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disk(QPointF(12, 10), 20);
    disk.setColorAt(0, QColor(120, 162, 232));
    disk.setColorAt(1, QColor(28, 64, 146));
    painter.setPen(QPen(palette::outline, 1.0));
    painter.setBrush(disk);
    painter.drawEllipse(QPointF(16, 16), 15.3, 15.3);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(16, 16), 12.8, 12.8);
    painter.setPen(QPen(goldEdge, 0.8));
    painter.setBrush(gold);
    painter.drawPath(crescent(QPointF(14.5, 17), 8.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(star(QPointF(21.5, 10.5), 3.6));
    return image;
}

} // namespace

PictureList logoEmblem()
{
    return {{"Logo.bmp", emblem()}};
}

namespace {

// The calendar page in pixels of one icon size; each size is laid on whole
// pixels of its own, since a scaled drawing blurs at 16 x 16.
struct IconLayout {
    QRectF page;
    double headerHeight;
    QRectF leftRing;
    QRectF rightRing;
    QPointF moonCentre;
    double moonRadius;
};

const IconLayout smallIcon{QRectF(1.5, 3.5, 13, 11), 3.5, QRectF(4, 1, 2, 4),
                           QRectF(10, 1, 2, 4), QPointF(7.5, 10.5), 3.6};
const IconLayout largeIcon{QRectF(2.5, 4.5, 27, 25), 7, QRectF(8, 1.5, 3, 7),
                           QRectF(21, 1.5, 3, 7), QPointF(15, 21), 6.5};

} // namespace

QImage programIcon(int size)
{
    const IconLayout& layout = size <= 16 ? smallIcon : largeIcon;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From 48 pixels up the 32-pixel drawing is simply enlarged: whole pixels
    // matter no more at that size, and every size then shows the same page.
    if (size > 32)
        painter.scale(size / 32.0, size / 32.0);
    const QColor ink(60, 82, 130);
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(layout.page, 2, 2);
    QPainterPath page;
    page.addRoundedRect(layout.page, 2, 2);
    QPainterPath band;
    band.addRect(QRectF(layout.page.topLeft(), QSizeF(layout.page.width(), layout.headerHeight)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::borderMid);
    painter.drawPath(page.intersected(band));
    painter.setBrush(ink);
    painter.drawRect(layout.leftRing);
    painter.drawRect(layout.rightRing);
    painter.setPen(QPen(goldEdge, 0.8));
    painter.setBrush(gold);
    painter.drawPath(crescent(layout.moonCentre, layout.moonRadius));
    return image;
}
