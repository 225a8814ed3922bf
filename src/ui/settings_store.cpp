#include "ui/settings_store.h"

#include "ui/path_kind.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include <utility>

namespace {

// Long enough for another instance of the program to store a value, short
// enough that a click never waits noticeably.
constexpr int lockWaitMilliseconds = 200;

QString settingsKey(const QString& keyPath, const QString& valueName)
{
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path + QLatin1Char('/') + valueName;
}

// The user's configuration folder is named by XDG_CONFIG_HOME (when it is
// an absolute path) or is .config in HOME, as the toolkit finds it; with
// neither there is no folder of the user's, and the toolkit would fall back
// to the root of the file system. Constructing the toolkit's settings would
// read the file there, whatever it is, just to tell its name.
QString userStorePath()
{
    QString configFolder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configFolder.isEmpty() || !QDir::isAbsolutePath(configFolder)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return {};
        configFolder = home + QStringLiteral("/.config");
    }
    return QDir::cleanPath(configFolder + QStringLiteral("/Varnadel/Varnadel.ini"));
}

bool isReadable(const QString& file)
{
    return pathKind(QFile::encodeName(file)) != PathKind::Other;
}

// True unless another program holds the lock that the toolkit takes to write
// the file. A lock whose process has ended is removed by the toolkit itself;
// one that names no process, still so after a wait, was left by a program
// that ended while taking it.
bool lockIsFree(const QString& file)
{
    QLockFile lock(file + QStringLiteral(".lock"));
    if (lock.tryLock(lockWaitMilliseconds) || lock.error() != QLockFile::LockFailedError)
        return true;
    qint64 process = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&process, &host, &application))
        return false;
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

// The toolkit parses a file's sections only as they are asked for, and flags
// a damaged one only then.
bool isIniFile(const QSettings& settings)
{
    static_cast<void>(settings.allKeys());
    return settings.status() != QSettings::FormatError;
}

} // namespace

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
    if (filePath_.isEmpty() || !isReadable(filePath_))
        return std::nullopt;
    const QSettings settings(filePath_, QSettings::IniFormat);
    // A file that is not an INI file may still yield stray keys; none of them is trusted.
    if (!isIniFile(settings))
        return std::nullopt;
    // A value comes back as text from the file, or as the number itself when
    // this process wrote it; a list or a missing value gives no text.
    const QVariant value = settings.value(settingsKey(keyPath, valueName));
    bool isInteger = false;
    const int number = value.toString().trimmed().toInt(&isInteger);
    return isInteger ? std::optional<int>(number) : std::nullopt;
}

std::optional<SettingsProblem> SettingsStore::writeInteger(const QString& keyPath, const QString& valueName,
                                                           int value) const
{
    if (filePath_.isEmpty())
        return SettingsProblem::NoPlace;
    if (!isReadable(filePath_))
        return SettingsProblem::NotOurs;
    if (!lockIsFree(filePath_))
        return SettingsProblem::InUse;
    QSettings settings(filePath_, QSettings::IniFormat);
    // The toolkit would write what it could make of the file over it.
    if (!isIniFile(settings))
        return SettingsProblem::NotOurs;
    settings.setValue(settingsKey(keyPath, valueName), value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return SettingsProblem::ReadOnly;
    return std::nullopt;
}
