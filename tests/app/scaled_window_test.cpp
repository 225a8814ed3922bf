// The window on a screen that Qt scales (QT_SCALE_FACTOR, read once when the
// application starts): CTest runs this suite once per scale, each in a
// process of its own, with the factor in the environment.

#include "app/frame_picture.h"
#include "started_window.h"
#include "view/canvas_header.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"

#include <QCheckBox>
#include <QImage>
#include <QRegion>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include <ostream>

namespace {

qreal scaleAskedFor()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

using ScaledWindowTest = StartedWindowTest;

TEST_F(ScaledWindowTest, RunsAtTheScaleAskedFor)
{
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), scaleAskedFor());
}

TEST_F(ScaledWindowTest, KeepsItsSizeAndTheMonthGridsCells)
{
    EXPECT_EQ(window->size(), QSize(650, 545));
    EXPECT_EQ(window->dateCanvas->geometry(), QRect(8, 148, 421, 345));
    // The cells are measured from the canvas and the header's text; a metric
    // rounded otherwise at this scale would shift every day of the month.
    const PageLayout page = windowPageLayout(window->dateCanvas->width(), window->dateCanvas->height());
    EXPECT_EQ(page.cell, (CellSize{60, 52}));
    EXPECT_EQ(page.headerHeight, 30);
}

TEST_F(ScaledWindowTest, CanvasesDrawAtTheScreensPixelRatioAndShowItUnchanged)
{
    const qreal scale = window->devicePixelRatioF();
    for (RetainedCanvas* canvas : {window->frameCanvas, window->dateCanvas}) {
        SCOPED_TRACE(canvas->objectName().toStdString());
        EXPECT_DOUBLE_EQ(canvas->backingScale(), scale);
        // What the widget paints on the screen is the backing pixel for pixel,
        // not a copy brought up from the logical size.
        const QImage drawn = canvas->snapshot(scale).convertToFormat(QImage::Format_RGB32);
        const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect common = drawn.rect().intersected(shown.rect());
        EXPECT_GE(common.width(), qFloor(canvas->width() * scale));
        EXPECT_GE(common.height(), qFloor(canvas->height() * scale));
        EXPECT_EQ(shown.copy(common), drawn.copy(common));
    }
}

struct CornerCase {
    const char* picture;
    QPoint place;
};

void PrintTo(const CornerCase& corner, std::ostream* os)
{
    *os << corner.picture;
}

class CornerCutTest : public ScaledWindowTest, public ::testing::WithParamInterface<CornerCase> { };

// Every pixel of a corner picture is cut out of the window exactly when it is
// pure black, whatever the screen's scale.
TEST_P(CornerCutTest, CutsOutExactlyTheCornerPicturesBlackPixels)
{
    const CornerCase corner = GetParam();
    const QImage picture = QImage::fromData(framePicture(QString::fromLatin1(corner.picture)))
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const QRegion shape = window->mask();
    int cut = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool black = picture.pixel(x, y) == qRgb(0, 0, 0);
            const QPoint pixel = corner.place + QPoint(x, y);
            EXPECT_EQ(shape.contains(pixel), !black) << "pixel " << x << "," << y;
            cut += black ? 1 : 0;
        }
    }
    EXPECT_EQ(cut, 8);
}

INSTANTIATE_TEST_SUITE_P(FourCorners, CornerCutTest,
                         ::testing::Values(CornerCase{"FrameTopLeft", {0, 0}},
                                           CornerCase{"FrameTopRight", {530, 0}},
                                           CornerCase{"FrameBottomLeft", {0, 540}},
                                           CornerCase{"FrameBottomRight", {645, 540}}));

TEST_F(ScaledWindowTest, ShapeLosesNothingButTheCorners)
{
    const QRegion cut = QRegion(window->rect()) - window->mask();
    int cutPixels = 0;
    for (const QRect& part : cut)
        cutPixels += part.width() * part.height();
    EXPECT_EQ(cutPixels, 4 * 8);
    EXPECT_EQ(window->mask().boundingRect(), window->rect());
}

// As at scale 1, where the Song face's bitmaps end the stem-branch names two
// pixels before the cell's right line, no ink of a name reaches into those
// two pixels: February 2024, 1st on a Thursday, its 10th highlighted.
TEST_F(ScaledWindowTest, StemBranchNamesKeepTheirMarginFromTheCellsRightLine)
{
    QTest::mouseClick(window->stemBranchOption, Qt::LeftButton, {}, QPoint(6, 6));
    ASSERT_TRUE(window->stemBranchOption->isChecked());
    const qreal scale = window->devicePixelRatioF();
    const QImage drawn = window->dateCanvas->snapshot(scale).convertToFormat(QImage::Format_RGB32);
    constexpr int firstColumn = 4;
    for (int day = 1; day <= 29; ++day) {
        if (day == 10)
            continue;
        const int cell = firstColumn + day - 1;
        const int lineX = (cell % 7 + 1) * 60;
        const int top = 30 + (cell / 7) * 52;
        int inked = 0;
        for (int x = qCeil((lineX - 2) * scale); x < qFloor(lineX * scale) - 1; ++x) {
            for (int y = qFloor((top + 2) * scale); y < qCeil((top + 14) * scale); ++y)
                inked += drawn.pixel(x, y) == qRgb(255, 255, 255) ? 0 : 1;
        }
        EXPECT_EQ(inked, 0) << "day " << day;
    }
}

} // namespace
