#include "ui/settings_store.h"

#include "ui/path_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include <utility>

#include <unistd.h>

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

// The toolkit's own reading of a line: a backslash hides the character after
// it, quotes hide what they hold, and outside them a semicolon starts a
// comment and a carriage return ends the line. Nothing when its line would
// not be the file's line: cut at a comment, which the next write drops, or
// run on into the next line after an open quote or a final backslash.
// Otherwise where its first '=' outside quotes is, or -1.
std::optional<qsizetype> equalsOfWholeLine(const QByteArray& shape)
{
    bool quoted = false;
    qsizetype equals = -1;
    for (qsizetype at = 0; at < shape.size(); ++at) {
        const char c = shape.at(at);
        if (c == '\\' && ++at == shape.size())
            return std::nullopt;
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == ';' || c == '\r'))
            return std::nullopt;
        else if (!quoted && c == '=' && equals < 0)
            equals = at;
    }
    return quoted ? std::nullopt : std::optional(equals);
}

// The lines the toolkit writes itself: blank, a section's name in brackets,
// or a key and its value. It reads almost any text as INI, flags only some
// of what it cannot parse, and does so only for the first reader in a
// process; the next write would put back just what it made of the rest.
bool isIniLine(const QByteArray& line)
{
    const QByteArray shape = line.trimmed();
    if (shape.isEmpty())
        return true;
    const std::optional<qsizetype> equals = equalsOfWholeLine(shape);
    if (!equals)
        return false;
    if (shape.startsWith('['))
        return shape.indexOf(']') == shape.size() - 1;
    return !shape.startsWith('#') && *equals > 0;
}

// Read a line at a time, so that a file that is something else is told by its
// first lines, however large it is. A line break is never part of a longer
// UTF-8 sequence, so each line is valid UTF-8 on its own or the file is not.
bool holdsIniLines(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray line = input.readLine(); !line.isEmpty(); line = input.readLine()) {
        if (line.contains('\0') || !line.isValidUtf8() || !isIniLine(line))
            return false;
    }
    return input.error() == QFileDevice::NoError;
}

// Nothing there yet, or a regular file of the toolkit's lines: a file that
// cannot be read to tell is left alone like any other.
bool mayHoldOurs(const QString& file)
{
    switch (pathKind(QFile::encodeName(file))) {
    case PathKind::Absent:
        return true;
    case PathKind::RegularFile:
        return holdsIniLines(file);
    case PathKind::Other:
        return false;
    }
    return false;
}

bool isWritable(const QString& path, int mode)
{
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

// The toolkit writes a new file beside the old one and takes a lock file
// there, so the folder must take new files even when the file is writable;
// a folder yet to be made is made in the nearest one that is there.
bool mayBeWritten(const QString& file)
{
    const QFileInfo info(file);
    if (info.exists() && !isWritable(file, W_OK))
        return false;
    QString folder = info.absolutePath();
    while (!QFileInfo::exists(folder))
        folder = QFileInfo(folder).absolutePath();
    return isWritable(folder, W_OK | X_OK);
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
    if (filePath_.isEmpty() || !mayHoldOurs(filePath_))
        return std::nullopt;
    const QSettings settings(filePath_, QSettings::IniFormat);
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
    if (!mayHoldOurs(filePath_))
        return SettingsProblem::NotOurs;
    if (!lockIsFree(filePath_))
        return SettingsProblem::InUse;
    QSettings settings(filePath_, QSettings::IniFormat);
    settings.setValue(settingsKey(keyPath, valueName), value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return SettingsProblem::ReadOnly;
    return std::nullopt;
}

std::optional<SettingsProblem> SettingsStore::writeProblem() const
{
    if (filePath_.isEmpty())
        return SettingsProblem::NoPlace;
    if (!mayHoldOurs(filePath_))
        return SettingsProblem::NotOurs;
    if (!mayBeWritten(filePath_))
        return SettingsProblem::ReadOnly;
    return std::nullopt;
}
