#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct PictureCase {
    const char* path;
    QSize size;
    int blackPixels;
};

std::ostream& operator<<(std::ostream& out, const PictureCase& picture)
{
    return out << picture.path;
}

QImage embedded(const char* path)
{
    return QImage(QString::fromLatin1(path));
}

int countBlack(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    return count;
}

int bitsPerPixelOfBmp(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM"))
        return -1;
    return qFromLittleEndian<quint16>(header.constData() + 28);
}

class FramePictureTest : public ::testing::TestWithParam<PictureCase> { };

TEST_P(FramePictureTest, HasItsSizeAndOnlyTheBlackOfItsCorner)
{
    const PictureCase picture = GetParam();
    const QImage image = embedded(picture.path);
    ASSERT_FALSE(image.isNull()) << "not embedded";
    EXPECT_EQ(image.size(), picture.size);
    EXPECT_EQ(countBlack(image), picture.blackPixels);
    EXPECT_EQ(bitsPerPixelOfBmp(picture.path), 24);
}

INSTANTIATE_TEST_SUITE_P(Frame, FramePictureTest,
                         ::testing::Values(PictureCase{":/pictures/FrameTopLeft.bmp", {50, 34}, 8},
                                           PictureCase{":/pictures/FrameTop.bmp", {150, 34}, 0},
                                           PictureCase{":/pictures/FrameTopRight.bmp", {120, 34}, 8},
                                           PictureCase{":/pictures/FrameLeft.bmp", {5, 50}, 0},
                                           PictureCase{":/pictures/FrameRight.bmp", {5, 50}, 0},
                                           PictureCase{":/pictures/FrameBottomLeft.bmp", {5, 5}, 8},
                                           PictureCase{":/pictures/FrameBottom.bmp", {150, 5}, 0},
                                           PictureCase{":/pictures/FrameBottomRight.bmp", {5, 5}, 8}));

INSTANTIATE_TEST_SUITE_P(Buttons, FramePictureTest,
                         ::testing::Values(PictureCase{":/pictures/MinimiseButton.bmp", {20, 21}, 0},
                                           PictureCase{":/pictures/MinimiseButtonHot.bmp", {20, 21}, 0},
                                           PictureCase{":/pictures/CloseButton.bmp", {20, 21}, 0},
                                           PictureCase{":/pictures/CloseButtonHot.bmp", {20, 21}, 0},
                                           PictureCase{":/pictures/PrintSheets.bmp", {88, 32}, 0},
                                           PictureCase{":/pictures/SaveSheets.bmp", {88, 32}, 0},
                                           PictureCase{":/pictures/Logo.bmp", {32, 32}, 0}));

struct CornerCase {
    const char* path;
    bool right;
    bool bottom;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CornerCase& c, std::ostream* os)
{
    *os << c.path;
}

class CornerStepTest : public ::testing::TestWithParam<CornerCase> { };

// 4, 2, 1 and 1 black pixels on the four outermost lines, each run starting
// at the outer edge: the steps of a curved corner.
TEST_P(CornerStepTest, StepsItsBlackIntoTheOuterCorner)
{
    const CornerCase corner = GetParam();
    const QImage image = embedded(corner.path);
    ASSERT_FALSE(image.isNull());
    const int blackPerLine[] = {4, 2, 1, 1};
    QSet<QPair<int, int>> expected;
    for (int line = 0; line < 4; ++line)
        for (int along = 0; along < blackPerLine[line]; ++along)
            expected.insert({corner.right ? image.width() - 1 - along : along,
                             corner.bottom ? image.height() - 1 - line : line});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(image.pixel(x, y) == qRgb(0, 0, 0), expected.contains({x, y}))
                << "pixel " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Frame, CornerStepTest,
                         ::testing::Values(CornerCase{":/pictures/FrameTopLeft.bmp", false, false},
                                           CornerCase{":/pictures/FrameTopRight.bmp", true, false},
                                           CornerCase{":/pictures/FrameBottomLeft.bmp", false, true},
                                           CornerCase{":/pictures/FrameBottomRight.bmp", true, true}));

TEST(FramePictures, OutlineIsTheFrameColourNextToTheCut)
{
    const QImage topLeft = embedded(":/pictures/FrameTopLeft.bmp");
    EXPECT_EQ(topLeft.pixel(4, 0), qRgb(127, 144, 181));
    EXPECT_EQ(topLeft.pixel(0, 4), qRgb(127, 144, 181));
}

TEST(ProgramIcon, HoldsA16And32PixelImage)
{
    QImageReader reader(QStringLiteral(":/icons/varnadel.ico"));
    ASSERT_EQ(reader.imageCount(), 2);
    std::vector<QSize> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        sizes.push_back(image.size());
    }
    EXPECT_EQ(sizes, (std::vector<QSize>{{16, 16}, {32, 32}}));
}

TEST(Wordmark, Is106By17WithATransparentBackground)
{
    const QImage wordmark = embedded(":/pictures/Wordmark.png");
    ASSERT_EQ(wordmark.size(), QSize(106, 17));
    EXPECT_TRUE(wordmark.hasAlphaChannel());
    EXPECT_EQ(qAlpha(wordmark.pixel(0, 0)), 0);
}

} // namespace
