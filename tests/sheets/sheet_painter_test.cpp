#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_data.h"
#include "sheets/sheet_painter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sheets printed onto images of 2 pixels a millimetre: a tenth of a
// millimetre is a fifth of a pixel.
constexpr int dotsPerMetre = 2000;
constexpr double pixelsPerTenth = 0.2;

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

QRect pixelsOf(const QRect& tenths)
{
    return {qRound(tenths.x() * pixelsPerTenth), qRound(tenths.y() * pixelsPerTenth),
            qRound(tenths.width() * pixelsPerTenth), qRound(tenths.height() * pixelsPerTenth)};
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

// The four-row grid is 1830 x 2455 tenths of a millimetre.
const QSize fourRowGrid(366, 491);

TEST_F(SheetPainterTest, APictureFillsItsCellAsFarAsItsShapeAllowsAndIsCentred)
{
    load(SheetTemplateKind::FourRow);
    sheet.setCellPicture(2, 1, picture(Qt::green, {400, 300}));
    const QImage page = printed(fourRowGrid);
    // Cell (2, 1) is 919 x 800 tenths from (0, 55): wider than 4:3, so the
    // picture takes its width and is centred down.
    const QRect green = boundsOf(page, isGreen);
    const QRect cell = pixelsOf({0, 55, 919, 800});
    EXPECT_NEAR(green.width(), cell.width(), 1);
    EXPECT_NEAR(green.height(), cell.width() * 3.0 / 4.0, 1);
    EXPECT_NEAR(green.center().y(), cell.center().y(), 1);
    EXPECT_TRUE(cell.contains(green));
}

TEST_F(SheetPainterTest, EachValueGoesIntoItsOwnCellAndNothingElseIsDrawn)
{
    load(SheetTemplateKind::FourRow);
    sheet.setCellPicture(3, 5, picture(Qt::blue, {421, 375}));
    sheet.setCellText(1, 1, QStringLiteral("二〇二四"));
    const QImage page = printed(fourRowGrid);
    const QRect rightHalfOfRow3 = pixelsOf({919, 855, 911, 800});
    EXPECT_TRUE(rightHalfOfRow3.contains(boundsOf(page, isBlue)));
    const QRect titleRow = pixelsOf({0, 0, 1830, 55});
    const QRect red =
        boundsOf(page, [](QColor c) { return c.red() > 200 && c.green() < 150 && c.blue() < 150; });
    ASSERT_FALSE(red.isEmpty()) << "the title row writes red";
    EXPECT_TRUE(titleRow.contains(red));
    EXPECT_NEAR(red.center().x(), titleRow.center().x(), 2) << "the title is centred";
    const QRect ink = boundsOf(page, isInk);
    EXPECT_TRUE(titleRow.united(rightHalfOfRow3).contains(ink));
}

TEST_F(SheetPainterTest, ATextSharingItsCellWithAPictureStandsAboveIt)
{
    load(SheetTemplateKind::TwoRow);
    sheet.setCellPicture(1, 1, picture(Qt::green, {421, 375}));
    sheet.setCellText(1, 1, QStringLiteral("5月日历"));
    const QImage page = printed({366, 500});
    const QRect green = boundsOf(page, isGreen);
    const QRect text = boundsOf(page, [](QColor c) { return c.lightness() < 128; });
    ASSERT_FALSE(text.isEmpty());
    EXPECT_LT(text.bottom(), green.top());
    EXPECT_GT(green.top(), 0);
    EXPECT_LE(green.bottom(), 250) << "the picture keeps to the first row";
}

TEST_F(SheetPainterTest, ADeviceSmallerThanTheGridGetsTheWholeGridScaledDown)
{
    load(SheetTemplateKind::FourRow);
    sheet.setCellPicture(4, 4, picture(Qt::blue, {421, 375}));
    const QImage page = printed(fourRowGrid / 2);
    const QRect blue = boundsOf(page, isBlue);
    const QRect cellAtHalf(pixelsOf({919, 1655, 911, 800}).topLeft() / 2,
                           pixelsOf({919, 1655, 911, 800}).size() / 2);
    ASSERT_FALSE(blue.isEmpty());
    EXPECT_TRUE(cellAtHalf.adjusted(-1, -1, 1, 1).contains(blue));
    EXPECT_NEAR(blue.height(), cellAtHalf.height(), 1);
}

TEST_F(SheetPainterTest, WithNoTemplateNothingIsPainted)
{
    QImage device = blankDevice(fourRowGrid);
    EXPECT_FALSE(paintSheet(sheet, device));
    EXPECT_TRUE(boundsOf(device, isInk).isEmpty());
}

} // namespace
