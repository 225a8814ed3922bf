#include "ui/application_font.h"

#include "ui/song_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

QString simplifiedChineseSansFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& preferred :
         {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
          QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei")}) {
        if (installed.contains(preferred, Qt::CaseInsensitive))
            return preferred;
    }
    return {};
}

void useSimplifiedChineseFaces()
{
    QFont font = QGuiApplication::font();
    QStringList families;
    const QString sans = simplifiedChineseSansFamily();
    // Without a Chinese sans face the toolkit's own face keeps the Latin
    // letters, and the Song face takes the Chinese ones.
    families << (sans.isEmpty() ? font.family() : sans) << songFamily();
    font.setFamilies(families);
    QGuiApplication::setFont(font);
}
