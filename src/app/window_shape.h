#pragma once

#include <QImage>
#include <QRegion>

// The part of a window that stays once every pure black pixel of `snapshot`
// (taken at one image pixel per window pixel) is cut out.
QRegion shapeWithoutBlack(const QImage& snapshot);
