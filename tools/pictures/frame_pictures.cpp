/*
 * Draws the eight pictures of the skinned frame: the top band in three pieces, the side and bottom
 * borders, and the two bottom corners. Every picture starts as an outline-coloured image. Band
 * pieces are then filled row by row from palette::bandColour, and borders from
 * palette::borderColour by a depth that each picture computes per pixel. topRight also paints an
 * antialiased light area for the title buttons. cutCorner runs last on the four corners, so that
 * nothing paints over its black pixels or its redrawn outline.
 */
#include "frame_pictures.h"

#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace {

// Rows 0 to 33 of the band; bandColour gives the outline at row 0 and the light line at row 33.
constexpr int bandHeight = 34;
// Depths 0 to 4 across a border map one-to-one onto the five colours in borderColour's profile.
constexpr int borderWidth = 5;

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

QImage blankPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(palette::outline);
    return image;
}

// colourAt is called once per pixel, row by row, and must return a QColor for (x, y).
void fillPixels(QImage& image, const auto& colourAt)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, colourAt(x, y));
}

// Steps 4, 2, 1 and 1 black pixels into the outer corner, one count per line
// from the outermost, and rounds the outline around them.
void cutCorner(QImage& image, Corner corner)
{
    // The counts sum to 8, the exact number of black pixels main's check demands of each corner
    // picture; changing them means changing that check too.
    static constexpr std::array<int, 4> blackPerLine{4, 2, 1, 1};
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool bottom = corner == Corner::BottomLeft || corner == Corner::BottomRight;
    const auto pixel = [&](int along, int line) {
        return QPoint(right ? image.width() - 1 - along : along,
                      bottom ? image.height() - 1 - line : line);
    };
    // valid() stops neighbours that fall outside the image from being read.
    const auto isBlack = [&](QPoint p) {
        return image.valid(p) && image.pixelColor(p) == palette::cutOut;
    };
    for (int line = 0; line < 4; ++line)
        for (int along = 0; along < blackPerLine.at(static_cast<std::size_t>(line)); ++along)
            image.setPixelColor(pixel(along, line), palette::cutOut);
    for (int line = 0; line < 5; ++line) {
        for (int along = 0; along < 5; ++along) {
            const QPoint p = pixel(along, line);
            const bool touchesBlack = isBlack(p + QPoint(1, 0)) || isBlack(p - QPoint(1, 0))
                || isBlack(p + QPoint(0, 1)) || isBlack(p - QPoint(0, 1));
            if (!isBlack(p) && touchesBlack)
                image.setPixelColor(p, palette::outline);
        }
    }
}

QImage topLeft()
{
    QImage image = blankPicture(50, bandHeight);
    fillPixels(image, [](int x, int y) {
        // Column 0 is the left outline, and column 1 is a highlight on every row except the first
        // and last, which keep bandColour's outline and light line.
        if (x == 0)
            return palette::outline;
        if (x == 1 && y >= 1 && y < bandHeight - 1)
            return palette::bandHighlight;
        return palette::bandColour(y);
    });
    cutCorner(image, Corner::TopLeft);
    return image;
}

QImage top()
{
    QImage image = blankPicture(150, bandHeight);
    fillPixels(image, [](int, int y) { return palette::bandColour(y); });
    return image;
}

// The light area that holds the title buttons: the band sweeps down around its
// left side, and the right border runs down beside it.
void paintLightArea(QImage& image)
{
    constexpr double lightTop = 4.5;
    const double right = image.width() - borderWidth;
    QPainterPath sweep;
    // The sweep starts on the band's bottom at x 38, curves up to lightTop by x 82 and runs flat
    // to the inner edge of the right border; area closes the same path down to the band's bottom
    // on the right.
    sweep.moveTo(38, bandHeight);
    sweep.cubicTo(58, bandHeight, 56, lightTop, 82, lightTop);
    sweep.lineTo(right, lightTop);
    QPainterPath area = sweep;
    area.lineTo(right, bandHeight);
    area.closeSubpath();

    // The end colours are lightAreaColour at rows 5 and 33, the same function the title buttons
    // take their background from, so the buttons sit on this area without a seam.
    QLinearGradient fill(0, lightTop, 0, bandHeight);
    fill.setColorAt(0, palette::lightAreaColour(5));
    fill.setColorAt(1, palette::lightAreaColour(33));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Order matters: a dark 2-pixel line along the sweep, then the fill over its inner half, then
    // a translucent white line shifted 0.8 pixels down and right as a highlight on top.
    painter.setPen(QPen(QColor(30, 62, 138), 2.0));
    painter.drawPath(sweep);
    painter.fillPath(area, fill);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    painter.translate(0.8, 0.8);
    painter.drawPath(sweep);
}

QImage topRight()
{
    QImage image = blankPicture(120, bandHeight);
    fillPixels(image, [](int, int y) { return palette::bandColour(y); });
    paintLightArea(image);
    const int right = image.width() - 1;
    // Right edge of each row: outline in the last column, a highlight beside it on rows 1 to 4,
    // and from row 5 down the border profile at depths 1 to 4, matching FrameRight's columns below
    // it.
    for (int y = 0; y < bandHeight; ++y) {
        image.setPixelColor(right, y, palette::outline);
        if (y >= 1 && y < 5)
            image.setPixelColor(right - 1, y, palette::bandHighlight);
        if (y >= 5)
            for (int depth = 1; depth < borderWidth; ++depth)
                image.setPixelColor(right - depth, y, palette::borderColour(depth));
    }
    cutCorner(image, Corner::TopRight);
    return image;
}

// depthAt gives each pixel's distance from the outer edge; borderColour clamps it to 0..4.
QImage border(int width, int height, const auto& depthAt)
{
    QImage image = blankPicture(width, height);
    fillPixels(image, [&](int x, int y) { return palette::borderColour(depthAt(x, y)); });
    return image;
}

} // namespace

PictureList framePictures()
{
    const int last = borderWidth - 1;
    // The depth is the nearer of the distances to the left and bottom edges, so the two borders
    // meet on a diagonal: (0, 4) gives 0 and (3, 1) gives min(3, 3) = 3.
    QImage bottomLeft = border(5, 5, [=](int x, int y) { return std::min(x, last - y); });
    cutCorner(bottomLeft, Corner::BottomLeft);
    QImage bottomRight = border(5, 5, [=](int x, int y) { return std::min(last - x, last - y); });
    cutCorner(bottomRight, Corner::BottomRight);
    return {
        {"FrameTopLeft.bmp", topLeft()},
        {"FrameTop.bmp", top()},
        {"FrameTopRight.bmp", topRight()},
        {"FrameLeft.bmp", border(5, 50, [](int x, int) { return x; })},
        {"FrameRight.bmp", border(5, 50, [=](int x, int) { return last - x; })},
        {"FrameBottomLeft.bmp", bottomLeft},
        {"FrameBottom.bmp", border(150, 5, [=](int, int y) { return last - y; })},
        {"FrameBottomRight.bmp", bottomRight},
    };
}

// Matches the exact names used in framePictures; a renamed corner would no longer be allowed its
// black pixels.
bool isFrameCorner(const QString& fileName)
{
    return fileName == "FrameTopLeft.bmp" || fileName == "FrameTopRight.bmp"
        || fileName == "FrameBottomLeft.bmp" || fileName == "FrameBottomRight.bmp";
}
