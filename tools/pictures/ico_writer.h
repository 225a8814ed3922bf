#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// An icon file holding the given images (each at most 256 x 256) as 32-bit
// bitmaps with an AND mask, the form every icon reader understands.
QByteArray icoFile(const std::vector<QImage>& images);
