// The program on a system without any font for Chinese text: it warns once,
// in one line, and goes on with the toolkit's face. This suite has a main of
// its own, since the fonts must be chosen before the application starts.

#include "ui/window_state.h"
#include "ui/main_window.h"
#include "ui/retained_canvas.h"
#include "ui/song_font.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList warnings;

void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

TEST(NoChineseFont, OneLineWarnsAndTheWindowStillDraws)
{
    WindowState state;
    MainWindow window(state);
    window.dateCanvas->setFontPixelSize(12);
    window.dateCanvas->drawText(10, 10, QStringLiteral("星期日"));
    const QStringList aboutFonts = warnings.filter(QStringLiteral("no font for Chinese text"));
    ASSERT_EQ(aboutFonts.size(), 1) << warnings.join('\n').toStdString();
    EXPECT_FALSE(aboutFonts.first().contains('\n'));
    EXPECT_EQ(songFamily(), QApplication::font().family());
}

} // namespace

int main(int argc, char** argv)
{
    // A font configuration that knows the Latin faces only.
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                 "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                 "<cachedir>" +
                 folder.path().toUtf8() + "/cache</cachedir></fontconfig>\n");
    config.close();
    qputenv("FONTCONFIG_FILE", config.fileName().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepWarning);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
