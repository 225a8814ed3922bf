#include "ui/picture_bytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <fstream>
#include <set>
#include <string>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The image plugins mapped into this process now.
std::set<std::string> imagePluginsLoaded()
{
    std::set<std::string> plugins;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t at = line.find("/imageformats/");
        if (at != std::string::npos)
            plugins.insert(line.substr(at));
    }
    return plugins;
}

// The window's own pictures are read by Qt's BMP and PNG readers alone: no
// image plugin is loaded to be asked whether it knows them (ctest runs each
// test in a process of its own, where none is loaded before).
TEST(PictureBytes, BmpAndPngLoadNoImagePlugin)
{
    const std::set<std::string> before = imagePluginsLoaded();
    for (const char* path : {":/pictures/PrintSheets.bmp", ":/pictures/Wordmark.png"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(pictureFromFile(QString::fromLatin1(path)).isNull());
    }
    EXPECT_EQ(imagePluginsLoaded(), before);
}

TEST(PictureBytes, SameImagesAsQtFindsByItself)
{
    for (const char* path : {":/pictures/PrintSheets.bmp", ":/pictures/Logo.bmp", ":/pictures/Wordmark.png"}) {
        SCOPED_TRACE(path);
        const QString name = QString::fromLatin1(path);
        EXPECT_EQ(pictureFromBytes(bytesOf(name)), QImage(name));
        EXPECT_EQ(pictureFromFile(name), QImage(name));
    }
}

// Bytes that only begin like a picture are no picture.
TEST(PictureBytes, ABeginningAloneIsNoPicture)
{
    for (const QByteArray& bytes : {QByteArray("BM and nothing more"), QByteArray("\x89PNG\r\n\x1a\n", 8),
                                    QByteArray("\0\0\1\0", 4), QByteArray()}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_TRUE(pictureFromBytes(bytes).isNull());
    }
    EXPECT_TRUE(pictureFromFile(QStringLiteral(":/pictures/none.bmp")).isNull());
}

} // namespace
