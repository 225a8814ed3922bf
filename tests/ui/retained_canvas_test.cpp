/*
 * Exercises RetainedCanvas, a widget that keeps what is drawn on it in a backing image that can be
 * read back. Each test draws either through the canvas's own calls or through paint() with the
 * drawRectangleOn primitive, then reads pixels from snapshot(scale) at a chosen backing scale. The
 * CanvasTest fixture gives each test a shown 120×80 canvas whose untouched pixels read white.
 * Helpers build pictures in memory for drawPicture: encoded bytes, an icon spliced together from
 * two files, and a 2×2 four-colour image. A paint-event filter lets one test compare the repainted
 * area with the pixels that actually changed.
 */
#include "ui/retained_canvas.h"

#include "ui/canvas_primitives.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Colours compared exactly against snapshot pixels; white is the background every test expects
// wherever nothing was drawn.
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor navy(0, 0, 128);
const QColor white(255, 255, 255);

// gtest builds a new fixture for every test, so no drawing, font or colour state carries from one
// test to the next.
class CanvasTest : public ::testing::Test {
protected:
    // The canvas is shown so that it becomes a window: the repaint and mouse tests need one that
    // is exposed.
    CanvasTest()
    {
        canvas.resize(120, 80);
        canvas.show();
    }

    // Each call takes a fresh snapshot at scale 1, so x and y are logical pixels whatever backing
    // scale the canvas has been raised to.
    QColor pixel(int x, int y) const { return canvas.snapshot(1).pixelColor(x, y); }

    // A rectangle as the month page draws it on the canvas.
    void drawRectangle(int x1, int y1, int x2, int y2, const QColor& outline, const QColor& inside)
    {
        // The corners and colours are captured by reference, so the lambda must run before this
        // helper returns for them to stay valid.
        canvas.paint([&](QPainter& painter) { return drawRectangleOn(painter, x1, y1, x2, y2, outline, inside); });
    }

    // True when the pixel is clearly darker than a light background: part of a glyph.
    bool isInk(const QImage& image, int x, int y) const { return image.pixelColor(x, y).lightness() < 128; }

    // The widget under test, rebuilt for every test with the fixture.
    RetainedCanvas canvas;
};

// The QBuffer writes straight into bytes, so the array holds the whole encoded file once the
// writer has finished.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// An icon file holding both images: the toolkit writes one image per icon
// file, so two such files are joined under one directory.
QByteArray iconWithTwoImages(const QImage& first, const QImage& second)
{
    // An icon file starts with a 6-byte header and then one 16-byte directory entry per image, so
    // a single-image file has its image data from byte 6 + 16 = 22 onwards.
    constexpr int headerSize = 6;
    constexpr int entrySize = 16;
    const QByteArray a = encoded(first, "ico");
    const QByteArray b = encoded(second, "ico");
    // Everything after the one directory entry is that image's data.
    const QByteArray dataA = a.mid(headerSize + entrySize);
    const QByteArray dataB = b.mid(headerSize + entrySize);

    // Each file's own entry already holds that image's width, height and data size; only the data
    // offset in entry bytes 12 to 15 has to change.
    QByteArray entryA = a.mid(headerSize, entrySize);
    QByteArray entryB = b.mid(headerSize, entrySize);
    // In the joined file the data begins after the header and two entries, at 6 + 2 × 16 = 38; the
    // second image's data follows directly after the first image's.
    const quint32 offsetA = headerSize + 2 * entrySize;
    qToLittleEndian<quint32>(offsetA, entryA.data() + 12);
    qToLittleEndian<quint32>(offsetA + dataA.size(), entryB.data() + 12);

    QByteArray header = a.left(headerSize);
    // Header bytes 4 and 5 hold the image count, which becomes two; the other header fields are
    // taken from the first file.
    qToLittleEndian<quint16>(2, header.data() + 4);
    return header + entryA + entryB + dataA + dataB;
}

// RGB32 has no alpha channel, so every pixel is opaque and compares exactly with the QColor
// constants.
QImage filled(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Four pixels of four colours: stretched, each becomes one quarter of the target.
QImage fourColours()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixelColor(0, 0, red);
    image.setPixelColor(1, 0, green);
    image.setPixelColor(0, 1, blue);
    image.setPixelColor(1, 1, navy);
    return image;
}

// Checks each quarter of target after a 2×2 picture has been stretched into it. For a 40×20 target
// at (10,10), the middle is (30,20): red reaches (29,19), green starts at x 30, blue starts at y
// 20, and navy ends at (49,29). The pixels just past the right edge (50,29) and just past the
// bottom (49,30) must still be white.
void expectQuartersOf(const QImage& image, QRect target)
{
    const int midX = target.left() + target.width() / 2;
    const int midY = target.top() + target.height() / 2;
    EXPECT_EQ(image.pixelColor(target.left(), target.top()), red);
    EXPECT_EQ(image.pixelColor(midX - 1, midY - 1), red);
    EXPECT_EQ(image.pixelColor(midX, target.top()), green);
    EXPECT_EQ(image.pixelColor(target.right(), midY - 1), green);
    EXPECT_EQ(image.pixelColor(target.left(), midY), blue);
    EXPECT_EQ(image.pixelColor(target.right(), target.bottom()), navy);
    EXPECT_EQ(image.pixelColor(target.right() + 1, target.bottom()), white);
    EXPECT_EQ(image.pixelColor(target.right(), target.bottom() + 1), white);
}

TEST_F(CanvasTest, StartsCleared)
{
    const QImage image = canvas.snapshot(1);
    EXPECT_EQ(image.pixelColor(0, 0), white);
    EXPECT_EQ(image.pixelColor(119, 79), white);
}

// State set once must last across later calls, and clear() erases only pixels. The line drawn
// after clearing is still red, and the bold width measured before clearing matches the width
// measured after it.
TEST_F(CanvasTest, DrawingStateStaysBetweenCalls)
{
    canvas.setPenColor(red);
    canvas.setTextColor(blue);
    canvas.setFontPixelSize(20);
    canvas.setFontBold(true);
    // Measured while bold, so that the comparison after clear() shows the bold setting was kept.
    const int boldWidth = canvas.textWidth(QStringLiteral("二〇〇〇年"));

    canvas.drawLine(0, 0, 10, 0);
    canvas.drawText(0, 40, QStringLiteral("国"));
    canvas.clear();
    canvas.drawLine(0, 5, 10, 5);

    EXPECT_EQ(pixel(0, 5), red);
    EXPECT_EQ(canvas.textColor(), blue);
    EXPECT_EQ(canvas.fontPixelSize(), 20);
    EXPECT_EQ(canvas.textWidth(QStringLiteral("二〇〇〇年")), boldWidth);
}

TEST_F(CanvasTest, TextWidthFollowsTheCurrentFont)
{
    const QString text = QStringLiteral("星期日");
    canvas.setFontPixelSize(12);
    const int small = canvas.textWidth(text);
    canvas.setFontPixelSize(24);
    // Twice the pixel size must give more than one and a half times the width. For example, 36
    // pixels at size 12 requires more than 54 at size 24, which allows for rounding but fails if
    // the font size was ignored.
    EXPECT_GT(canvas.textWidth(text), small + small / 2);
    EXPECT_EQ(canvas.textWidth(QString()), 0);
}

// clearRect takes x, y, width and height: (10, 20, 5, 4) covers x 10 to 14 and y 20 to 23. Each
// neighbour one pixel outside that area must keep the blue background.
TEST_F(CanvasTest, ClearOfARectangleTouchesOnlyThatRectangle)
{
    canvas.setBackgroundColor(blue);
    canvas.clear();
    canvas.setBackgroundColor(white);
    canvas.clearRect(10, 20, 5, 4);

    EXPECT_EQ(pixel(10, 20), white);
    EXPECT_EQ(pixel(14, 23), white);
    EXPECT_EQ(pixel(9, 20), blue);
    EXPECT_EQ(pixel(15, 20), blue);
    EXPECT_EQ(pixel(10, 19), blue);
    EXPECT_EQ(pixel(10, 24), blue);
}

TEST_F(CanvasTest, ClearOfAnEmptyRectangleClearsNothing)
{
    canvas.setBackgroundColor(blue);
    canvas.clear();
    canvas.setBackgroundColor(white);
    // A zero width and a negative height both count as empty. A height of −3 from y 10 must not
    // reach upwards to (12,8).
    canvas.clearRect(10, 10, 0, 5);
    canvas.clearRect(10, 10, 5, -3);
    EXPECT_EQ(pixel(10, 10), blue);
    EXPECT_EQ(pixel(12, 8), blue);
}

// The far corner is exclusive. For (10,10)–(20,16) the outline lies on columns 10 and 19 and rows
// 10 and 15, the green inside runs from (11,11) to (18,14), and row 16 and column 20 stay white.
TEST_F(CanvasTest, RectangleHasPenOutlineAndBrushInsideWithoutItsFarCorner)
{
    drawRectangle(10, 10, 20, 16, red, green);

    EXPECT_EQ(pixel(10, 10), red);
    EXPECT_EQ(pixel(19, 15), red);
    EXPECT_EQ(pixel(19, 12), red);
    EXPECT_EQ(pixel(11, 11), green);
    EXPECT_EQ(pixel(18, 14), green);
    EXPECT_EQ(pixel(20, 16), white);
    EXPECT_EQ(pixel(20, 12), white);
    EXPECT_EQ(pixel(15, 16), white);
}

TEST_F(CanvasTest, RectangleCornersMayBeGivenInAnyOrder)
{
    // Swapped corners must give the same rectangle as (10,10)–(20,16).
    drawRectangle(20, 16, 10, 10, red, green);
    EXPECT_EQ(pixel(10, 10), red);
    EXPECT_EQ(pixel(15, 13), green);
    EXPECT_EQ(pixel(20, 16), white);
}

// Coordinates at both ends of int must not overflow or fail the whole call. The horizontal line
// through row 0 still paints (0,0) red, while the huge rectangle, the clear and the text fall off
// the canvas.
TEST_F(CanvasTest, HugeCoordinatesAreHarmless)
{
    drawRectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX, red, white);
    canvas.setPenColor(red);
    canvas.drawLine(INT_MIN, 0, INT_MAX, 0);
    canvas.clearRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    canvas.drawText(INT_MAX, INT_MAX, QStringLiteral("国"));
    EXPECT_EQ(pixel(0, 0), red);
}

// The parameter is the backing scale, used both to raise the canvas and to take its snapshot.
class CanvasLineTest : public CanvasTest, public ::testing::WithParamInterface<qreal> { };

// Lines must cover whole logical pixels at every backing scale, or the grid
// lines of the month page would blur or shift on high-density screens.
TEST_P(CanvasLineTest, LineCoversBothEndsAndNothingBeside)
{
    const qreal scale = GetParam();
    canvas.setMinimumBackingScale(scale);
    canvas.setPenColor(red);
    canvas.drawLine(5, 7, 15, 7);
    canvas.drawLine(30, 2, 30, 12);

    const QImage image = canvas.snapshot(scale);
    // at gives the first device pixel of a logical pixel and lastOf gives its last. At scale 3,
    // logical (15,7) covers device x 45 to 47 and y 21 to 23, so lastOf(15,7) reads (47,23).
    const auto at = [&](int x, int y) { return image.pixelColor(int(x * scale), int(y * scale)); };
    const auto lastOf = [&](int x, int y) {
        return image.pixelColor(int((x + 1) * scale) - 1, int((y + 1) * scale) - 1);
    };
    EXPECT_EQ(at(5, 7), red);
    EXPECT_EQ(lastOf(15, 7), red);
    // The logical pixels just before the start and just past the end, and the rows above and
    // below, must stay white at the device pixels nearest the line.
    EXPECT_EQ(lastOf(4, 7), white);
    EXPECT_EQ(at(16, 7), white);
    EXPECT_EQ(lastOf(10, 6), white);
    EXPECT_EQ(at(10, 8), white);
    EXPECT_EQ(at(30, 2), red);
    EXPECT_EQ(lastOf(30, 12), red);
    EXPECT_EQ(at(31, 5), white);
    EXPECT_EQ(lastOf(29, 5), white);
}

INSTANTIATE_TEST_SUITE_P(Scales, CanvasLineTest, ::testing::Values(1.0, 2.0, 3.0));

// A line whose two ends are the same point must still paint that one pixel, and nothing next to
// it.
TEST_F(CanvasTest, LineOfOnePointDrawsThatPixel)
{
    canvas.setPenColor(red);
    canvas.drawLine(40, 40, 40, 40);
    EXPECT_EQ(pixel(40, 40), red);
    EXPECT_EQ(pixel(41, 40), white);
}

TEST_F(CanvasTest, TextLetsTheBackgroundShowBetweenItsStrokes)
{
    // The far corner is exclusive, so (0,0)–(120,80) covers the whole canvas in green. Any pixel
    // the glyph leaves uninked must therefore still read green.
    drawRectangle(0, 0, 120, 80, green, green);
    canvas.setTextColor(Qt::black);
    canvas.setFontPixelSize(24);
    canvas.drawText(20, 20, QStringLiteral("一"));

    const QImage image = canvas.snapshot(1);
    // Counts dark pixels in a 24×24 box starting at the text's top-left corner, the size of the
    // font.
    int ink = 0;
    for (int y = 20; y < 44; ++y)
        for (int x = 20; x < 44; ++x)
            ink += isInk(image, x, y) ? 1 : 0;
    EXPECT_GT(ink, 0) << "the text was not drawn";
    // "一" is a single horizontal stroke: the top and bottom rows of its box stay as they were.
    EXPECT_EQ(image.pixelColor(21, 20), green);
    EXPECT_EQ(image.pixelColor(32, 21), green);
    EXPECT_EQ(image.pixelColor(32, 42), green);
}

// The sheets' title is bold at print resolution, where Qt leaves a face
// without a bold style of its own unthickened. Thickened by a 24th of the em,
// as FreeType thickens it unscaled, the thin strokes of UMing take about three
// times their ink; left to Qt they took 1.4 to 1.5 times.
TEST_F(CanvasTest, BoldTextIsThickenedOnAScaledCanvas)
{
    // The same canvas is reused for each call, so it is cleared first. Dark device pixels are
    // counted over the whole snapshot at that scale.
    const auto inkOf = [&](bool bold, qreal scale) {
        canvas.setMinimumBackingScale(scale);
        canvas.clear();
        canvas.setTextColor(Qt::black);
        canvas.setFontPixelSize(15);
        canvas.setFontBold(bold);
        canvas.drawText(4, 4, QStringLiteral("2024年  甲辰"));
        const QImage image = canvas.snapshot(scale);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += isInk(image, x, y) ? 1 : 0;
        return ink;
    };
    for (const qreal scale : {2.0, 3.0}) {
        const int regular = inkOf(false, scale);
        ASSERT_GT(regular, 0);
        const int bold = inkOf(true, scale);
        // Integer arithmetic: bold must carry more than 9/5 of the regular ink. With 1000 regular
        // pixels, bold needs more than 1800.
        EXPECT_GT(bold, regular * 9 / 5) << "at scale " << scale << ": " << bold << " against " << regular;
    }
}

// drawText's y is the top of the text, not its baseline. A 20-pixel glyph at (30,30) must begin
// within rows 29 to 33 and end between rows 44 and 50.
TEST_F(CanvasTest, TextHangsFromItsTopLeftCorner)
{
    canvas.setTextColor(Qt::black);
    canvas.setFontPixelSize(20);
    canvas.drawText(30, 30, QStringLiteral("国"));

    const QImage image = canvas.snapshot(1);
    // The start values lie outside the canvas so that the first ink pixel replaces them; a bottom
    // of −1 means nothing was inked.
    int top = 80;
    int bottom = -1;
    int left = 120;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            if (isInk(image, x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
            }
    ASSERT_GE(bottom, 0) << "the text was not drawn";
    EXPECT_GE(top, 29);
    EXPECT_LE(top, 33);
    EXPECT_LE(bottom, 30 + 20);
    EXPECT_GE(bottom, 30 + 14);
    EXPECT_GE(left, 30);
    EXPECT_LE(left, 33);
}

TEST_F(CanvasTest, SnapshotKeepsTheLogicalSizeAtAnyScale)
{
    canvas.resize(421, 375);
    canvas.setPenColor(red);
    canvas.drawLine(0, 374, 420, 374);

    // At scale 3 the image is 1263×1125 device pixels but keeps its logical size of 421×375.
    // Logical row 374 becomes device rows 1122 to 1124, so device row 1115 is nine rows above the
    // line.
    const QImage image = canvas.snapshot(3);
    EXPECT_EQ(image.size(), QSize(1263, 1125));
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(421, 375));
    EXPECT_EQ(image.pixelColor(630, 1124), red);
    EXPECT_EQ(image.pixelColor(630, 1115), white);
}

TEST_F(CanvasTest, SnapshotOfANonPositiveScaleIsEmpty)
{
    // Zero, negative and NaN scales all give a null image rather than an image of no size or an
    // error.
    EXPECT_TRUE(canvas.snapshot(0).isNull());
    EXPECT_TRUE(canvas.snapshot(-2).isNull());
    EXPECT_TRUE(canvas.snapshot(std::nan("")).isNull());
}

TEST_F(CanvasTest, RaisingTheBackingScaleKeepsWhatIsDrawn)
{
    drawRectangle(10, 10, 20, 20, red, red);
    // Raising the scale must redraw what is already there. The square covers logical 10 to 19, so
    // device (45,45), logical (15,15), reads red, and device (75,75), logical 25, reads white.
    canvas.setMinimumBackingScale(3);
    EXPECT_EQ(canvas.backingScale(), 3);
    const QImage image = canvas.snapshot(3);
    EXPECT_EQ(image.pixelColor(45, 45), red);
    EXPECT_EQ(image.pixelColor(75, 75), white);
}

TEST_F(CanvasTest, PictureIsStretchedIntoItsRectangle)
{
    const QRect target(10, 10, 40, 20);
    // The 2×2 picture is stretched, not tiled or centred, into the 40×20 target.
    canvas.drawPicture(target.x(), target.y(), target.width(), target.height(), fourColours());
    expectQuartersOf(canvas.snapshot(1), target);
}

TEST_F(CanvasTest, BitmapBytesAreDecodedAndStretched)
{
    const QRect target(20, 8, 30, 50);
    // drawPicture with bytes decodes them first and returns whether a picture was found in them.
    const bool drawn = canvas.drawPicture(target.x(), target.y(), target.width(), target.height(),
                                          encoded(fourColours(), "bmp"));
    EXPECT_TRUE(drawn);
    expectQuartersOf(canvas.snapshot(1), target);
}

TEST_F(CanvasTest, BytesThatHoldNoPictureDrawNothing)
{
    // Text bytes and empty bytes both return false and leave the canvas untouched.
    EXPECT_FALSE(canvas.drawPicture(0, 0, 50, 50, QByteArray("not a picture")));
    EXPECT_FALSE(canvas.drawPicture(0, 0, 50, 50, QByteArray()));
    EXPECT_EQ(pixel(10, 10), white);
}

TEST_F(CanvasTest, IconBytesGiveTheImageThatFitsTheRectangle)
{
    // With two sizes in one icon, the image whose size matches the target is drawn: the 16×16
    // target gets the red image and the 32×32 target gets the blue one.
    const QByteArray icon = iconWithTwoImages(filled({16, 16}, red), filled({32, 32}, blue));
    EXPECT_TRUE(canvas.drawPicture(8, 10, 16, 16, icon));
    EXPECT_TRUE(canvas.drawPicture(40, 10, 32, 32, icon));
    EXPECT_EQ(pixel(8, 10), red);
    EXPECT_EQ(pixel(23, 25), red);
    EXPECT_EQ(pixel(40, 10), blue);
    EXPECT_EQ(pixel(71, 41), blue);
}

TEST_F(CanvasTest, DrawingIsKeptAcrossHideShowAndResize)
{
    canvas.setPenColor(red);
    canvas.drawLine(3, 3, 6, 3);
    canvas.hide();
    // Processing events lets the hide take effect before the canvas is shown again.
    QCoreApplication::processEvents();
    canvas.show();
    canvas.resize(200, 150);

    // grab() returns device pixels, so its size is the logical 200×150 times the widget's ratio;
    // the newly gained area at (150,120) must read white.
    const QImage painted = canvas.grab().toImage();
    EXPECT_EQ(painted.size(), QSize(200, 150) * canvas.devicePixelRatioF());
    EXPECT_EQ(painted.pixelColor(3, 3), red);
    EXPECT_EQ(painted.pixelColor(6, 3), red);
    EXPECT_EQ(painted.pixelColor(150, 120), white);
}

TEST_F(CanvasTest, DrawingReachesTheNewAreaOfAHiddenCanvasResized)
{
    canvas.hide();
    canvas.resize(421, 375);
    canvas.setPenColor(red);
    // The canvas was resized while hidden; the backing image must already cover the new area
    // before any show.
    canvas.drawLine(400, 360, 410, 360);
    EXPECT_EQ(pixel(405, 360), red);
}

TEST_F(CanvasTest, ShrinkingLosesOnlyWhatFallsOutside)
{
    canvas.setPenColor(red);
    canvas.drawLine(5, 5, 100, 5);
    // Shrinking to 50 wide and growing back keeps columns 0 to 49 of the line. Column 50 and
    // beyond return as background.
    canvas.resize(50, 80);
    canvas.resize(120, 80);
    EXPECT_EQ(pixel(49, 5), red);
    EXPECT_EQ(pixel(50, 5), white);
}

// Gathers the area of every repaint its widget gets.
class RepaintRecorder : public QObject {
public:
    // Union of the regions of every paint event seen since it was last emptied.
    QRegion repainted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            repainted += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the canvas still handle each paint event itself.
        return false;
    }
};

// Bounding box of all pixels that differ between two images of the same size; an empty rectangle
// means nothing changed.
QRect differingPixels(const QImage& before, const QImage& after)
{
    QRect differing;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    return differing;
}

struct DrawingCase {
    const char* name;
    std::function<void(RetainedCanvas&)> draw;
};

// The frame canvas covers the whole window and is drawn on at every pointer
// move: a drawing call must repaint what it changed, and not the whole canvas.
TEST_F(CanvasTest, DrawingRepaintsWhatItChangedAndLittleElse)
{
    const std::vector<DrawingCase> cases{
        {"line", [](RetainedCanvas& c) { c.drawLine(40, 30, 70, 45); }},
        {"rectangle",
         [](RetainedCanvas& c) {
             c.paint([](QPainter& painter) { return drawRectangleOn(painter, 100, 20, 130, 60, red, green); });
         }},
        {"text", [](RetainedCanvas& c) { c.drawText(150, 100, QStringLiteral("万年历 Agjy")); }},
        {"picture",
         [](RetainedCanvas& c) {
             c.drawPicture(20, 120, 24, 16, filled({4, 4}, red));
         }},
        {"cleared rectangle", [](RetainedCanvas& c) { c.clearRect(100, 20, 10, 10); }},
    };
    // On a 320×240 canvas, a quarter of the area is 19200 pixels, the bound each drawing's repaint
    // must stay below.
    canvas.resize(320, 240);
    canvas.setPenColor(red);
    // Paint events arrive only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    RepaintRecorder recorder;
    canvas.installEventFilter(&recorder);
    for (const DrawingCase& drawing : cases) {
        SCOPED_TRACE(drawing.name);
        // Pending repaints from the previous case are handled before the record is emptied, so
        // they are not counted against this drawing.
        QCoreApplication::processEvents();
        recorder.repainted = {};
        const QImage before = canvas.snapshot(1);
        drawing.draw(canvas);
        // Repaints are queued, so the test waits until at least one has arrived.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.repainted.isEmpty(); }));
        const QRect changed = differingPixels(before, canvas.snapshot(1));
        ASSERT_FALSE(changed.isEmpty());
        // Every changed pixel must lie inside the repainted region: subtracting that region from
        // the changed rectangle must leave nothing.
        EXPECT_TRUE((QRegion(changed) - recorder.repainted).isEmpty());
        const QRect repainted = recorder.repainted.boundingRect();
        EXPECT_LT(repainted.width() * repainted.height(), canvas.width() * canvas.height() / 4);
    }
}

TEST_F(CanvasTest, LeftButtonPressReportsThePosition)
{
    QSignalSpy presses(&canvas, &RetainedCanvas::leftButtonPressed);
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(33, 44));
    // A right click must not emit leftButtonPressed, so exactly one press is recorded.
    QTest::mouseClick(&canvas, Qt::RightButton, {}, QPoint(10, 10));
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses.at(0).at(0).toPoint(), QPoint(33, 44));
}

TEST_F(CanvasTest, PointerMoveReportsThePositionWithNoButtonHeld)
{
    // A mouse move with no button held must still be reported, once, with its position.
    QSignalSpy moves(&canvas, &RetainedCanvas::pointerMoved);
    QTest::mouseMove(&canvas, QPoint(12, 21));
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(0).toPoint(), QPoint(12, 21));
}

} // namespace
