#include "ui/settings_store.h"

#include "ui/path_kind.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QVariant>

#include <utility>

namespace {

QString settingsKey(const QString& keyPath, const QString& valueName)
{
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path + QLatin1Char('/') + valueName;
}

// The user's configuration folder is named by XDG_CONFIG_HOME or found in
// HOME; with neither there is no folder of the user's, and the toolkit would
// fall back to the root of the file system.
bool userHasConfigFolder()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    return (!configHome.isEmpty() && QDir::isAbsolutePath(configHome)) ||
        !qEnvironmentVariable("HOME").isEmpty();
}

QString userStorePath()
{
    if (!userHasConfigFolder())
        return {};
    const QString varnadel = QStringLiteral("Varnadel");
    return QSettings(QSettings::IniFormat, QSettings::UserScope, varnadel, varnadel).fileName();
}

} // namespace

bool SettingsStore::isUsable() const
{
    return !filePath_.isEmpty() && pathKind(QFile::encodeName(filePath_)) != PathKind::Other;
}

SettingsStore::SettingsStore()
    : filePath_(userStorePath())
{
}

SettingsStore::SettingsStore(QString iniFilePath)
    : filePath_(std::move(iniFilePath))
{
}

std::optional<int> SettingsStore::readInteger(const QString& keyPath, const QString& valueName) const
{
    if (!isUsable())
        return std::nullopt;
    const QSettings settings(filePath_, QSettings::IniFormat);
    // A file that is not an INI file may still yield stray keys; none of them is trusted.
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    // A value comes back as text from the file, or as the number itself when
    // this process wrote it; a list or a missing value gives no text.
    const QVariant value = settings.value(settingsKey(keyPath, valueName));
    bool isInteger = false;
    const int number = value.toString().trimmed().toInt(&isInteger);
    return isInteger ? std::optional<int>(number) : std::nullopt;
}

void SettingsStore::writeInteger(const QString& keyPath, const QString& valueName, int value) const
{
    if (!isUsable())
        return;
    QSettings settings(filePath_, QSettings::IniFormat);
    settings.setValue(settingsKey(keyPath, valueName), value);
    settings.sync();
}
