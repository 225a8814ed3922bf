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
// device or a pipe must not be replaced by a file. A file is read and written
// only when it holds nothing but UTF-8 lines of the shapes the toolkit writes
// itself (blank, "[section]", "key=value"): the toolkit reads almost any text
// as INI and would write back only what it made of it, so a comment, free
// text or another format is neither read nor ever rewritten. The keys and
// sections of a valid file that this program does not know stay as they
// are. A write replaces the file whole by writeWholeFile, which keeps its
// owner, permissions, attributes and links, while holding the toolkit's
// lock beside it. A lock left by a program that has ended is taken over;
// one that another program holds is not waited for.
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

    // So that the window can say at start-up that options will not be kept,
    // rather than at the first click. Nothing is written or made to find
    // out, and a lock is not looked at: another program holds one only while
    // it writes. Nothing when a write could be kept.
    std::optional<SettingsProblem> writeProblem() const;

    const QString& filePath() const { return filePath_; }

private:
    QString filePath_;
};
