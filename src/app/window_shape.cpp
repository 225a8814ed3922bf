#include "app/window_shape.h"

#include <QBitmap>
#include <QColor>

QRegion shapeWithoutBlack(const QImage& snapshot)
{
    const QImage opaque = snapshot.convertToFormat(QImage::Format_RGB32);
    const QImage kept = opaque.createMaskFromColor(QColor(Qt::black).rgb(), Qt::MaskInColor);
    return QRegion(QBitmap::fromImage(kept));
}
