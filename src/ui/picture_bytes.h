#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Decodes a picture held in memory: BMP, PNG or an icon file with several
// images, told by their first bytes; any other format Qt reads, found by
// asking each of its plugins. From an icon the image is chosen that fits
// `wanted` best: the smallest at least that large, else the largest. Bytes
// that are no picture give a null image.
QImage pictureFromBytes(const QByteArray& bytes, QSize wanted = {});

// The same of a file (the program's pictures are in its resources, ":/...");
// a file that cannot be read gives a null image.
QImage pictureFromFile(const QString& path, QSize wanted = {});
