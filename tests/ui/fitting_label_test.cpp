#include "ui/fitting_label.h"
#include "ui/song_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QString leapMonthLine = QStringLiteral("二○三三年 闰冬月 初一 丑时");

TEST(FittingLabelTest, AFontIsCondensedOnlyAsFarAsTheTextNeeds)
{
    const QFont song = songFont(12, false, 1);
    const int natural = QFontMetrics(song).horizontalAdvance(leapMonthLine);
    struct Case {
        int width;
        bool condensed;
    };
    for (const Case& c : {Case{natural + 10, false}, Case{natural, false}, Case{natural - 1, true},
                          Case{150, true}, Case{natural / 2, true}}) {
        const QFont fitted = fontFittingWidth(song, leapMonthLine, c.width);
        EXPECT_EQ(fitted != song, c.condensed) << c.width;
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(leapMonthLine), c.width) << c.width;
        if (c.condensed) {
            EXPECT_LT(fitted.stretch(), 100) << c.width;
            EXPECT_NE(fitted.styleStrategy(), QFont::NoAntialias) << "bitmaps do not condense";
        }
    }
}

// Past half its width a text is cut rather than made unreadable.
TEST(FittingLabelTest, NoFontIsCondensedBeyondHalfItsWidth)
{
    const QFont fitted = fontFittingWidth(songFont(12), leapMonthLine, 10);
    EXPECT_EQ(fitted.stretch(), 50);
}

// The label draws its text in the font it reports, within its text area, so
// that what the fit is measured in is what is seen.
TEST(FittingLabelTest, ATextWiderThanTheLabelIsDrawnInTheCondensedFont)
{
    FittingLabel label(leapMonthLine);
    label.setFont(songFont(12));
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.resize(150, 18);
    label.setAutoFillBackground(true);
    label.show();
    ASSERT_LT(label.fontInForce().stretch(), 100);
    const QImage drawn = label.grab().toImage();

    QImage expected(drawn.size(), drawn.format());
    expected.setDevicePixelRatio(drawn.devicePixelRatio());
    expected.fill(label.palette().color(QPalette::Window));
    QPainter painter(&expected);
    painter.setFont(label.fontInForce());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(label.textArea(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, leapMonthLine);
    painter.end();
    EXPECT_EQ(drawn, expected);
}

} // namespace
