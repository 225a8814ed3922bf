#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_data.h"
#include "sheets/sheet_painter.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sheets printed onto images of 2 pixels a millimetre.
constexpr int dotsPerMetre = 2000;

QImage blankDevice(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

QImage picture(const QColor& colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The smallest rectangle holding every pixel that passes `test`.
QRect boundsOf(const QImage& image, const std::function<bool(QColor)>& test)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool isGreen(QColor c)
{
    return c.green() > 200 && c.red() < 60 && c.blue() < 60;
}

bool isBlue(QColor c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

bool isInk(QColor c)
{
    return c != QColor(Qt::white);
}

class SheetPainterTest : public ::testing::Test {
protected:
    void load(SheetTemplateKind kind)
    {
        const QString path = folder.filePath(QStringLiteral("Zadod.gea"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(embeddedTemplate(kind));
        file.close();
        ASSERT_TRUE(sheet.load(path));
    }

    QImage printed(QSize size)
    {
        QImage device = blankDevice(size);
        EXPECT_TRUE(paintSheet(sheet, device));
        return device;
    }

    QTemporaryDir folder;
    SheetData sheet;
};

// A device of 400 x 400 pixels.
const QSize squareDevice(400, 400);

// Two pictures of the four-row grid: a 4:3 picture in cell (2, 1), 919 x 800
// tenths from (0, 55), takes its width and is centred down; the 421 x 375
// page in cell (3, 5), 911 x 800 from (919, 855), takes its height. Together
// they reach from x 0 to 1823.6 and from y 110.4 to 1655: wider than high,
// so on a square device they take its width and are centred down, the gap
// between them kept.
TEST_F(SheetPainterTest, WhatTheSheetHoldsFillsTheDeviceCentredInItsOwnLayout)
{
    load(SheetTemplateKind::FourRow);
    sheet.setCellPicture(2, 1, picture(Qt::green, {400, 300}));
    sheet.setCellPicture(3, 5, picture(Qt::blue, {421, 375}));
    const QRectF extent = sheetExtent(sheet);
    EXPECT_NEAR(extent.left(), 0, 0.1);
    EXPECT_NEAR(extent.top(), 110.4, 0.1);
    EXPECT_NEAR(extent.right(), 1823.6, 0.1);
    EXPECT_NEAR(extent.bottom(), 1655, 0.1);

    const QImage page = printed(squareDevice);
    const QRect green = boundsOf(page, isGreen);
    const QRect blue = boundsOf(page, isBlue);
    const double scale = 400 / extent.width();
    EXPECT_NEAR(green.left(), 0, 1);
    EXPECT_NEAR(blue.right() + 1, 400, 1);
    EXPECT_NEAR((green.top() + blue.bottom() + 1) / 2.0, 200, 1) << "centred down the device";
    EXPECT_NEAR(green.width(), 919 * scale, 1);
    EXPECT_NEAR(blue.height(), 800 * scale, 1);
    EXPECT_NEAR(blue.top() - green.top(), (855 - 110.4) * scale, 1);
}

TEST_F(SheetPainterTest, ATextSharingItsCellWithAPictureStandsAboveItAndIsCentred)
{
    load(SheetTemplateKind::TwoRow);
    sheet.setCellPicture(1, 1, picture(Qt::green, {421, 375}));
    sheet.setCellText(1, 1, QStringLiteral("5月日历"));
    const QImage page = printed(squareDevice);
    const QRect green = boundsOf(page, isGreen);
    const QRect text = boundsOf(page, [](QColor c) { return c.lightness() < 128 && !isGreen(c); });
    ASSERT_FALSE(text.isEmpty());
    EXPECT_LT(text.bottom(), green.top());
    EXPECT_NEAR(text.center().x(), green.center().x(), 2);
    EXPECT_NEAR(green.width(), 400, 1) << "the page is wider than the cell's rest is high";
}

// A drawing is drawn by its own calls into its fitted place, at the
// device's resolution: a line of its 100 x 100 space one unit thick
// is as thin on the device as the scale makes it.
TEST_F(SheetPainterTest, ADrawingIsDrawnByItsOwnCallsScaledIntoItsPlace)
{
    load(SheetTemplateKind::TwoRow);
    const CellDrawing square{QSize(100, 100), [](QPainter& painter) {
                                 painter.fillRect(QRectF(0, 0, 100, 100), Qt::green);
                                 painter.fillRect(QRectF(0, 50, 100, 1), Qt::blue);
                             }};
    sheet.setCellDrawing(2, 1, square);
    const QImage page = printed(squareDevice);
    const QRect green = boundsOf(page, isGreen);
    const QRect blue = boundsOf(page, isBlue);
    EXPECT_NEAR(green.width(), 400, 1);
    EXPECT_NEAR(green.height(), 400, 1);
    EXPECT_NEAR(blue.top(), 200, 1);
    EXPECT_NEAR(blue.height(), 4, 1);
}

TEST_F(SheetPainterTest, WithNoTemplateNothingIsPainted)
{
    QImage device = blankDevice(squareDevice);
    EXPECT_FALSE(paintSheet(sheet, device));
    EXPECT_TRUE(boundsOf(device, isInk).isEmpty());
}

} // namespace
