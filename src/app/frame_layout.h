#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

// One border picture of the skinned frame and the rectangle it is stretched into.
struct FramePiece {
    QString picture;
    QRect place;
};

// The eight border pictures of a window of the given size, in the order they
// are drawn: top-left, top, top-right, left, right, bottom-left, bottom,
// bottom-right. The four corners keep their pictures' own sizes.
std::array<FramePiece, 8> framePieces(QSize window);
