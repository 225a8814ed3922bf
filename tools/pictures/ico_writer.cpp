/*
 * Builds an icon file in memory: a 6-byte header, one 16-byte directory entry per image, then each
 * image as a 32-bit bitmap followed by a 1-bit mask. Every entry's offset and size are computed
 * from bitmapBytes before any bitmap is written, so bitmapBytes and writeBitmap must agree on each
 * image's length.
 */
#include "ico_writer.h"

#include <QBuffer>
#include <QDataStream>

namespace {

constexpr int directoryBytes = 6;
constexpr int entryBytes = 16;
constexpr int bitmapHeaderBytes = 40;

int maskRowBytes(int width)
{
    // Mask rows are padded to whole 4-byte words: width 16 needs 4 bytes, width 33 needs 8.
    return (width + 31) / 32 * 4;
}

int bitmapBytes(const QImage& image)
{
    return bitmapHeaderBytes + image.width() * image.height() * 4
        + maskRowBytes(image.width()) * image.height();
}

// Rows go bottom to top; the colour part has alpha, the mask marks the fully
// transparent pixels for readers that ignore alpha.
void writeBitmap(QDataStream& out, const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // The height is doubled because the colour part and the mask together make up the bitmap; the
    // size field is everything after the 40-byte header.
    out << quint32(bitmapHeaderBytes) << qint32(image.width()) << qint32(image.height() * 2)
        << quint16(1) << quint16(32) << quint32(0)
        << quint32(bitmapBytes(image) - bitmapHeaderBytes) << qint32(0) << qint32(0)
        << quint32(0) << quint32(0);
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            out << quint32(image.pixel(x, y));
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes(image.width()), '\0');
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
}

} // namespace

QByteArray icoFile(const std::vector<QImage>& images)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = directoryBytes + entryBytes * static_cast<quint32>(images.size());
    for (const QImage& image : images) {
        // A directory entry holds each side in one byte, so 256 is stored as 0.
        const auto side = [](int pixels) { return quint8(pixels >= 256 ? 0 : pixels); };
        out << side(image.width()) << side(image.height()) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(bitmapBytes(image)) << offset;
        offset += static_cast<quint32>(bitmapBytes(image));
    }
    for (const QImage& image : images)
        writeBitmap(out, image);
    return bytes;
}
