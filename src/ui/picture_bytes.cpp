#include "ui/picture_bytes.h"

#include <QBuffer>
#include <QFile>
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

// The formats of the program's own pictures, told by their first bytes. Named
// to a reader that is told not to guess, they spare it loading every image
// plugin installed (GIF and JPEG here; TIFF, WebP and more where Qt's extra
// formats are installed) to ask each whether it knows the bytes, before it
// tries its own BMP reader: 1 to 3 ms of the window's start here, more with
// more plugins.
QByteArray formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    if (bytes.startsWith("\x89PNG"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith(QByteArray("\0\0\1\0", 4)))
        return QByteArrayLiteral("ico");
    return {};
}

} // namespace

QImage pictureFromBytes(const QByteArray& bytes, QSize wanted)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = formatOf(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(format.isEmpty());

    QImage best;
    do {
        QImage image = reader.read();
        if (!image.isNull() && (best.isNull() || fitsBetter(image.size(), best.size(), wanted)))
            best = std::move(image);
    } while (reader.jumpToNextImage());
    return best;
}

QImage pictureFromFile(const QString& path, QSize wanted)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? pictureFromBytes(file.readAll(), wanted) : QImage();
}
