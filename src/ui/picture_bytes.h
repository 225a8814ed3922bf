#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Decodes a picture held in memory (BMP, or an icon file with several
// images). From an icon the image is chosen that fits `wanted` best: the
// smallest at least that large, else the largest. Bytes that are no picture
// give a null image.
QImage pictureFromBytes(const QByteArray& bytes, QSize wanted = {});
