#pragma once

#include <QString>

#include <optional>

// Integer values kept between runs, where the calendar once used the registry.
// A value is addressed by a key path and a value name; the parts of a key path
// may be separated by "/" or by "\". Nothing here reports a failure: a value
// that is missing, unreadable or not an integer reads as no value, and a
// write that cannot be stored is dropped. Only a regular file, or a path
// where nothing is yet, is read or written: a FIFO there would hold up the
// start-up until someone wrote to it, and a device or a pipe must not be
// replaced by a file; with anything else there, nothing is read or kept.
class SettingsStore {
public:
    // The user's own store: an INI file in the user's configuration folder
    // under the organisation and application name "Varnadel". Without a
    // configuration folder (neither XDG_CONFIG_HOME nor HOME set) nothing is
    // kept: every value reads as missing and writes are dropped.
    SettingsStore();

    // A store kept in the given INI file, so that tests never touch the
    // user's settings.
    explicit SettingsStore(QString iniFilePath);

    std::optional<int> readInteger(const QString& keyPath, const QString& valueName) const;
    void writeInteger(const QString& keyPath, const QString& valueName, int value) const;

    const QString& filePath() const { return filePath_; }

private:
    bool isUsable() const;

    QString filePath_;
};
