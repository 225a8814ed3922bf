#include "ui/settings_store.h"

#include "engine/whole_file.h"
#include "ui/ini_text.h"
#include "ui/path_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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

// The file's bytes when it is nothing yet (empty) or a regular file of the
// toolkit's lines; nothing for a file that cannot be read to tell, which is
// left alone like any other. Read a line at a time, so that a file that is
// something else is told by its first lines, however large it is. A line
// break is never part of a longer UTF-8 sequence, so each line is valid
// UTF-8 on its own or the file is not.
std::optional<QByteArray> ownBytes(const QString& file)
{
    switch (pathKind(QFile::encodeName(file))) {
    case PathKind::Absent:
        return QByteArray();
    case PathKind::RegularFile:
        break;
    case PathKind::Other:
        return std::nullopt;
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes;
    for (QByteArray line = input.readLine(); !line.isEmpty(); line = input.readLine()) {
        if (line.contains('\0') || !line.isValidUtf8() || !isIniLine(line))
            return std::nullopt;
        bytes += line;
    }
    return input.error() == QFileDevice::NoError ? std::optional(bytes) : std::nullopt;
}

bool isWritable(const QString& path, int mode)
{
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

// A write takes a lock file beside the file, so the folder must take new
// files even when the file is writable; a folder yet to be made is made in
// the nearest one that is there.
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

// Takes the lock that the toolkit takes to write the file, so that no
// other instance writes between this one's reading and writing. A lock
// whose process has ended is removed by the toolkit itself; one that names
// no process, still so after a wait, was left by a program that ended while
// taking it. One that cannot be made at all tells a folder that takes no
// new file.
std::optional<SettingsProblem> takeLock(QLockFile& lock)
{
    if (lock.tryLock(lockWaitMilliseconds))
        return std::nullopt;
    if (lock.error() != QLockFile::LockFailedError)
        return SettingsProblem::ReadOnly;
    qint64 process = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&process, &host, &application))
        return SettingsProblem::InUse;
    return lock.removeStaleLockFile() && lock.tryLock(0) ? std::nullopt : std::optional(SettingsProblem::InUse);
}

// The file's folder, made when it is not there yet.
bool hasFolder(const QString& file)
{
    return QDir().mkpath(QFileInfo(file).absolutePath());
}

// Written whole, never waiting for a FIFO that took the file's place since it
// was read.
bool replaceWhole(const QString& file, const QByteArray& bytes)
{
    return !writeWholeFile(QFile::encodeName(file).toStdString(), std::string_view(bytes.constData(), bytes.size()),
                           ReaderWait::Never);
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
    const std::optional<QByteArray> bytes = filePath_.isEmpty() ? std::nullopt : ownBytes(filePath_);
    if (!bytes)
        return std::nullopt;
    // A list or a missing value gives no text.
    const QVariant value = iniValue(*bytes, settingsKey(keyPath, valueName));
    bool isInteger = false;
    const int number = value.toString().trimmed().toInt(&isInteger);
    return isInteger ? std::optional<int>(number) : std::nullopt;
}

std::optional<SettingsProblem> SettingsStore::writeInteger(const QString& keyPath, const QString& valueName,
                                                           int value) const
{
    if (filePath_.isEmpty())
        return SettingsProblem::NoPlace;
    if (!ownBytes(filePath_))
        return SettingsProblem::NotOurs;
    if (!hasFolder(filePath_))
        return SettingsProblem::ReadOnly;
    QLockFile lock(filePath_ + QStringLiteral(".lock"));
    if (const std::optional<SettingsProblem> problem = takeLock(lock))
        return problem;
    const std::optional<QByteArray> bytes = ownBytes(filePath_);
    if (!bytes)
        return SettingsProblem::NotOurs;
    const std::optional<QByteArray> written = iniWithValue(*bytes, settingsKey(keyPath, valueName), value);
    if (!written || !replaceWhole(filePath_, *written))
        return SettingsProblem::ReadOnly;
    return std::nullopt;
}

std::optional<SettingsProblem> SettingsStore::writeProblem() const
{
    if (filePath_.isEmpty())
        return SettingsProblem::NoPlace;
    if (!ownBytes(filePath_))
        return SettingsProblem::NotOurs;
    if (!mayBeWritten(filePath_))
        return SettingsProblem::ReadOnly;
    return std::nullopt;
}
