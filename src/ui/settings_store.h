#pragma once

#include <QString>

#include <optional>

// Why a value was not kept.
enum class SettingsProblem {
    NoPlace, // no configuration folder, or its folder cannot be made
    NotOurs, // something there that is not a settings file this program can read: left as it is
    ReadOnly, // the file or its folder may not be written
    InUse, // another program is writing it
};

// Integer values kept between runs, where the calendar once used the registry.
// A value is addressed by a key path and a value name; the parts of a key path
// may be separated by "/" or by "\". A value that is missing, unreadable or not
// an integer reads as no value.
//
// Only a regular file, or a path where nothing is yet, is read or written: a
// FIFO there would hold up the start-up until someone wrote to it, and a
// device or a pipe must not be replaced by a file. A file that is not an INI
// file is never rewritten, and the keys and sections of a valid one that
// this program does not know stay as they are. A lock left by a program that
// has ended is taken over; one that another program holds is not waited for.
class SettingsStore {
public:
    // The user's own store: the INI file Varnadel/Varnadel.ini in the user's
    // configuration folder (XDG_CONFIG_HOME, or .config in HOME), its path
    // found without opening anything. Without a configuration folder (neither
    // set) nothing is kept: every value reads as missing and writes fail.
    SettingsStore();

    // A store kept in the given INI file, so that tests never touch the
    // user's settings.
    explicit SettingsStore(QString iniFilePath);

    std::optional<int> readInteger(const QString& keyPath, const QString& valueName) const;

    // Nothing when the value is kept.
    std::optional<SettingsProblem> writeInteger(const QString& keyPath, const QString& valueName,
                                                int value) const;

    const QString& filePath() const { return filePath_; }

private:
    QString filePath_;
};
