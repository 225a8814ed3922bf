#include "ui/song_font.h"

#include <QFontMetrics>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The texts aligned with spaces (the pillars' column header, the term
// label) count on half-width glyphs of exactly half a Chinese character, at
// the even sizes the window uses (9 and 10.5 pt).
TEST(SongFontTest, HalfWidthGlyphsAreHalfAChineseCharacter)
{
    for (const int pixels : {12, 14}) {
        const QFontMetrics metrics(songFont(pixels));
        const int full = metrics.horizontalAdvance(QStringLiteral("年"));
        EXPECT_EQ(full, pixels) << songFamily().toStdString();
        for (const QChar half : QStringLiteral(" 0123456789-:/.AZaghjpqyz"))
            EXPECT_EQ(2 * metrics.horizontalAdvance(half), full)
                << "'" << QString(half).toStdString() << "' at " << pixels << " px";
    }
}

TEST(SongFontTest, BitmapsServeOnlyTheSizesTheyWereDrawnFor)
{
    struct Case {
        int pixels;
        qreal ratio;
        bool bitmaps;
    };
    // Scaled, Qt draws outlines even where a bitmap of the scaled size exists.
    for (const Case& c : {Case{12, 1, true}, Case{14, 1, true}, Case{12, 2, false}, Case{8, 2, false},
                          Case{24, 1, false}, Case{12, 1.25, false}}) {
        const QFont font = songFont(c.pixels, false, c.ratio);
        EXPECT_EQ(font.styleStrategy() == QFont::NoAntialias, c.bitmaps) << c.pixels << " px at " << c.ratio;
        EXPECT_EQ(font.pixelSize(), c.pixels);
    }
}

QByteArray strikeTable(quint32 version, quint32 count, const QList<int>& sizes)
{
    QByteArray table(8 + 48 * sizes.size(), '\0');
    auto* bytes = reinterpret_cast<uchar*>(table.data());
    qToBigEndian(version, bytes);
    qToBigEndian(count, bytes + 4);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        bytes[8 + 48 * i + 44] = uchar(sizes.at(i));
        bytes[8 + 48 * i + 45] = uchar(sizes.at(i));
    }
    return table;
}

TEST(SongFontTest, StrikeSizesAreReadFromTheTableOrNotAtAll)
{
    struct Case {
        const char* what;
        QByteArray table;
        QList<int> sizes;
    };
    const QList<Case> cases{
        {"two strikes", strikeTable(0x00020000, 2, {12, 16}), {12, 16}},
        {"no table", {}, {}},
        {"a header cut short", strikeTable(0x00020000, 1, {12}).left(6), {}},
        {"an unknown version", strikeTable(0x00030000, 1, {12}), {}},
        {"more strikes counted than held", strikeTable(0x00020000, 3, {12, 16}), {}},
        {"a count that would overflow", strikeTable(0x00020000, 0xFFFFFFFF, {12}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bitmapStrikeSizes(c.table), c.sizes) << c.what;
}

} // namespace
