#include "app/window_shape.h"

#include "app/frame_layout.h"
#include "app/frame_picture.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

namespace {

QImage frameAtWindowSize(QSize window, const QColor& background)
{
    QImage image(window, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    for (const FramePiece& piece : framePieces(window))
        painter.drawImage(piece.place, framePictureImage(piece.picture));
    return image;
}

} // namespace

QRegion frameShape(QSize window, const QColor& background)
{
    const QImage frame = frameAtWindowSize(window, background);
    const QImage kept = frame.createMaskFromColor(QColor(Qt::black).rgb(), Qt::MaskInColor);
    return QRegion(QBitmap::fromImage(kept));
}
