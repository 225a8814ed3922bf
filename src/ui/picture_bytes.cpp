#include "ui/picture_bytes.h"

#include <QBuffer>
#include <QImageReader>

namespace {

bool covers(QSize size, QSize wanted)
{
    return size.width() >= wanted.width() && size.height() >= wanted.height();
}

int area(QSize size)
{
    return size.width() * size.height();
}

// Prefers an image that needs no enlarging, and among those the one that
// needs the least shrinking.
bool fitsBetter(QSize candidate, QSize best, QSize wanted)
{
    if (covers(candidate, wanted) != covers(best, wanted))
        return covers(candidate, wanted);
    if (covers(candidate, wanted))
        return area(candidate) < area(best);
    return area(candidate) > area(best);
}

} // namespace

QImage pictureFromBytes(const QByteArray& bytes, QSize wanted)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);

    QImage best;
    do {
        QImage image = reader.read();
        if (!image.isNull() && (best.isNull() || fitsBetter(image.size(), best.size(), wanted)))
            best = std::move(image);
    } while (reader.jumpToNextImage());
    return best;
}
