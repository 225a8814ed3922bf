#include "app/frame_layout.h"

namespace {

constexpr int bandHeight = 34;
constexpr int borderWidth = 5;

} // namespace

std::array<FramePiece, 8> framePieces(QSize window)
{
    const int w = window.width();
    const int h = window.height();
    const int sideHeight = h - bandHeight - borderWidth;
    const int bottom = h - borderWidth;
    return {{
        {QStringLiteral("FrameTopLeft"), {0, 0, 50, bandHeight}},
        {QStringLiteral("FrameTop"), {50, 0, w - 170, bandHeight}},
        {QStringLiteral("FrameTopRight"), {w - 120, 0, 120, bandHeight}},
        {QStringLiteral("FrameLeft"), {0, bandHeight, borderWidth, sideHeight}},
        {QStringLiteral("FrameRight"), {w - borderWidth, bandHeight, borderWidth, sideHeight}},
        {QStringLiteral("FrameBottomLeft"), {0, bottom, borderWidth, borderWidth}},
        {QStringLiteral("FrameBottom"), {borderWidth, bottom, w - 2 * borderWidth, borderWidth}},
        {QStringLiteral("FrameBottomRight"), {w - borderWidth, bottom, borderWidth, borderWidth}},
    }};
}
