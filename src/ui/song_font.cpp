#include "ui/song_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace {

QString chooseSongFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& preferred : {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC")}) {
        if (installed.contains(preferred, Qt::CaseInsensitive))
            return preferred;
    }
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (!chinese.isEmpty())
        return chinese.first();
    qWarning("varnadel: no font for Chinese text is installed, so the calendar's texts cannot be read; "
             "install one (on Debian: fonts-noto-cjk)");
    return QGuiApplication::font().family();
}

} // namespace

QString songFamily()
{
    // The installed faces do not change while the program runs; asking the
    // font database for every painted text would be wasted work.
    static const QString family = chooseSongFamily();
    return family;
}

QFont songFont(int pixelSize, bool bold)
{
    QFont font(songFamily());
    font.setPixelSize(std::max(pixelSize, 1));
    font.setBold(bold);
    return font;
}
