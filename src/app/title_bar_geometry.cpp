#include "app/title_bar_geometry.h"

namespace {

constexpr int buttonTop = 10;
constexpr int buttonBottom = 31;
constexpr int closeLeftFromRight = 24;
constexpr int closeRightFromRight = 4;
constexpr int minimiseLeftFromRight = 44;
constexpr int dragBandRightFromRight = 64;
constexpr int dragBandBottom = 35;
constexpr int faceWidth = 20;
constexpr int faceHeight = 21;

bool strictlyBetween(int value, int low, int high)
{
    return value > low && value < high;
}

} // namespace

bool insideCloseButton(QPoint pointer, const QRect& window)
{
    const int right = window.left() + window.width();
    return strictlyBetween(pointer.x(), right - closeLeftFromRight, right - closeRightFromRight) &&
        strictlyBetween(pointer.y(), window.top() + buttonTop, window.top() + buttonBottom);
}

bool insideMinimiseButton(QPoint pointer, const QRect& window)
{
    const int right = window.left() + window.width();
    return strictlyBetween(pointer.x(), right - minimiseLeftFromRight, right - closeLeftFromRight) &&
        strictlyBetween(pointer.y(), window.top() + buttonTop, window.top() + buttonBottom);
}

bool insideDragBand(QPoint pointer, const QRect& window)
{
    const int right = window.left() + window.width();
    return strictlyBetween(pointer.x(), window.left(), right - dragBandRightFromRight) &&
        strictlyBetween(pointer.y(), window.top(), window.top() + dragBandBottom);
}

QRect closeButtonFace(int canvasWidth)
{
    return {canvasWidth - closeLeftFromRight, buttonTop, faceWidth, faceHeight};
}

QRect minimiseButtonFace(int canvasWidth)
{
    return {canvasWidth - minimiseLeftFromRight, buttonTop, faceWidth, faceHeight};
}
