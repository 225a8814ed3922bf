#include "ui/ini_text.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// The bytes in a file of a private folder, removed with it.
class PrivateIniCopy {
public:
    explicit PrivateIniCopy(const QByteArray& ini)
        : file_(folder_.filePath(QStringLiteral("copy.ini")))
    {
        QFile output(file_);
        made_ = folder_.isValid() && output.open(QIODevice::WriteOnly) && output.write(ini) == ini.size() &&
            output.flush();
    }

    bool isMade() const { return made_; }
    const QString& file() const { return file_; }

    std::optional<QByteArray> bytes() const
    {
        QFile input(file_);
        if (!input.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray read = input.readAll();
        return input.error() == QFileDevice::NoError ? std::optional(read) : std::nullopt;
    }

private:
    QTemporaryDir folder_;
    QString file_;
    bool made_ = false;
};

} // namespace

QVariant iniValue(const QByteArray& ini, const QString& key)
{
    const PrivateIniCopy copy(ini);
    if (!copy.isMade())
        return {};
    return QSettings(copy.file(), QSettings::IniFormat).value(key);
}

std::optional<QByteArray> iniWithValue(const QByteArray& ini, const QString& key, const QVariant& value)
{
    const PrivateIniCopy copy(ini);
    if (!copy.isMade())
        return std::nullopt;
    {
        QSettings settings(copy.file(), QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    return copy.bytes();
}
