#include "ui/application_font.h"
#include "ui/song_font.h"

#include <QApplication>
#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The faces that draw `text` in `font`, as the toolkit lays it out: the
// fallback it picks for characters the font lacks included.
std::set<std::string> facesDrawing(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<std::string> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces.insert(run.rawFont().familyName().toStdString());
    return faces;
}

// Run under LANG=C, where the system's fallback for Chinese characters is a
// Japanese face: a label of Qt's own, in the application's font, draws the
// about text's punctuation and characters in the Simplified Chinese face.
TEST(ApplicationFont, QtsOwnTextsTakeSimplifiedChineseFormsUnderAnyLocale)
{
    const QString sans = simplifiedChineseSansFamily();
    ASSERT_FALSE(sans.isEmpty()) << "tools/install-deps installs fonts-noto-cjk";
    const QString text = QStringLiteral("公元纪年：0100年-9999年；阴历纪年，骨、直、海");
    useSimplifiedChineseFaces();
    QLabel label(text);
    EXPECT_EQ(facesDrawing(text, label.font()), std::set<std::string>{sans.toStdString()});
    EXPECT_EQ(QApplication::font().families(), (QStringList{sans, songFamily()}));
}

} // namespace
