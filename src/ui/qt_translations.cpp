#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool installChineseQtTexts(QCoreApplication& application)
{
    // Owned by the application, which keeps it for as long as it runs.
    auto* translator = new QTranslator(&application);
    // "qt" names the catalogue that gathers all of Qt's modules.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        qWarning("varnadel: Qt's Chinese texts are not installed, so its dialogs speak English; "
                 "install them (on Debian: qt6-translations-l10n)");
        return false;
    }
    return true;
}
