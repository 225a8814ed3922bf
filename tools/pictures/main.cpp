// Draws every picture Varnadel carries and writes them into the resources
// folder given as the only argument. The pictures are committed; run this
// only to change them.

#include "caption_buttons.h"
#include "emblem.h"
#include "frame_pictures.h"
#include "ico_writer.h"
#include "palette.h"
#include "title_buttons.h"
#include "wordmark.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

int blackPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == palette::cutOut ? 1 : 0;
    return count;
}

// The window's shape depends on this: a stray black pixel would punch a hole.
bool keepsBlackCornerRule(const NamedPicture& picture)
{
    const int expected = isFrameCorner(picture.fileName) ? 8 : 0;
    const int found = blackPixels(picture.image);
    if (found != expected)
        std::fprintf(stderr, "%s: %d black pixels, %d expected\n",
                     qPrintable(picture.fileName), found, expected);
    return found == expected;
}

bool writePicture(const QDir& folder, const NamedPicture& picture)
{
    const QString path = folder.filePath(picture.fileName);
    // 24-bit BMP: Qt writes every 32-bit image as 24 bits per pixel.
    const QImage image = path.endsWith(".bmp")
        ? picture.image.convertToFormat(QImage::Format_RGB32) : picture.image;
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The window's icon file holds the two sizes it draws; desktops get every
// size of the freedesktop icon theme's usual set as PNG.
bool writeIcons(const QDir& icons)
{
    bool ok = writeFile(icons.filePath("varnadel.ico"), icoFile({programIcon(16), programIcon(32)}));
    for (const int size : {16, 32, 48, 128, 256}) {
        const QString path = icons.filePath(QStringLiteral("varnadel-%1.png").arg(size));
        if (!programIcon(size).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures RESOURCES_FOLDER\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    if (!resources.mkpath("pictures") || !resources.mkpath("icons")) {
        std::fprintf(stderr, "cannot create the folders under %s\n", argv[1]);
        return 1;
    }
    const QDir pictures(resources.filePath("pictures"));
    bool ok = true;
    for (const PictureList& group : {framePictures(), titleButtons(), captionButtons(),
                                     logoEmblem(), wordmark()}) {
        for (const NamedPicture& picture : group) {
            if (picture.fileName.startsWith("Frame"))
                ok = keepsBlackCornerRule(picture) && ok;
            ok = writePicture(pictures, picture) && ok;
        }
    }
    ok = writeIcons(QDir(resources.filePath("icons"))) && ok;
    return ok ? 0 : 1;
}
