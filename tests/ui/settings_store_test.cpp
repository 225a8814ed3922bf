/*
 * Tests SettingsStore, which keeps integers in an INI file under a key path, whose parts may be
 * separated by backslashes or slashes, and a name. Each fixture test works in its own temporary
 * folder. Stores built on the same path share nothing but that file, so a second store shows what
 * actually reached the disk. Reads give nullopt where there is no usable value. writeProblem() and
 * writeInteger() give nullopt where the write is or was possible, and a SettingsProblem otherwise,
 * for special files, foreign contents, locks, unwritable places or no place at all. Tests that
 * could block set an alarm.
 */
#include "ui/settings_store.h"

#include "child_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The backslash form of the key path. As the earlier-run file shows, its first part becomes the
// INI section and the rest, joined by backslashes, prefixes the name.
const QString keyPath = QStringLiteral("software\\microsoft\\windows\\currentversion");

class SettingsStoreTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return folder.filePath(name); }

    // An ASSERT here ends only this helper when it fails; the calling test goes on with whatever
    // was written.
    void writeFile(const QString& name, const QByteArray& content) const
    {
        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Removed with its contents when the fixture is destroyed, so every test starts with an empty
    // folder.
    QTemporaryDir folder;
};

TEST_F(SettingsStoreTest, WrittenIntegersReadBack)
{
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    store.writeInteger(keyPath, QStringLiteral("gz"), 1);
    store.writeInteger(keyPath, QStringLiteral("yj"), 0);
    store.writeInteger(keyPath, QStringLiteral("xs"), -7);

    // A second store on the same path can only see what the first wrote to the file, including 0
    // and a negative value.
    const SettingsStore reopened(pathOf(QStringLiteral("varnadel.ini")));
    EXPECT_EQ(reopened.readInteger(keyPath, QStringLiteral("gz")), 1);
    EXPECT_EQ(reopened.readInteger(keyPath, QStringLiteral("yj")), 0);
    EXPECT_EQ(reopened.readInteger(keyPath, QStringLiteral("xs")), -7);
}

// Values of one size written in quick succession: a write made in the same
// tick as the one before is read back all the same.
TEST_F(SettingsStoreTest, EveryWriteReadsBackAtOnce)
{
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    for (int round = 0; round < 20; ++round) {
        // A result of nullopt means the write succeeded; each round's value is read straight back
        // before the next write.
        ASSERT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), round % 2), std::nullopt);
        ASSERT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), round % 2) << "round " << round;
    }
}

// The file is replaced whole as the sheets' PDF is: a link to it stays a
// link, its permissions stay, and nothing else is left beside it.
TEST_F(SettingsStoreTest, AWriteKeepsTheLinkAndThePermissionsOfTheFile)
{
    writeFile(QStringLiteral("kept.ini"), "[other]\ntheme=dark\n");
    const QByteArray kept = QFile::encodeName(pathOf(QStringLiteral("kept.ini")));
    const QByteArray link = QFile::encodeName(pathOf(QStringLiteral("varnadel.ini")));
    ASSERT_EQ(::chmod(kept.constData(), 0600), 0);
    // The link's target is relative, so it resolves inside the temporary folder; the store is
    // given the link's path, not the target's.
    ASSERT_EQ(::symlink("kept.ini", link.constData()), 0);

    const SettingsStore store(QFile::decodeName(link));
    ASSERT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 1), std::nullopt);

    struct stat status {};
    // lstat looks at the link itself, while stat follows it to the file it points to.
    ASSERT_EQ(::lstat(link.constData(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::stat(kept.constData(), &status), 0);
    // The 07777 mask removes the file-type bits, leaving the permission bits to compare with 0600.
    EXPECT_EQ(status.st_mode & 07777, 0600U);
    EXPECT_EQ(SettingsStore(QFile::decodeName(kept)).readInteger(keyPath, QStringLiteral("gz")), 1);
    // The listing must be exactly the target and the link: no temporary or lock file may be left
    // behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("kept.ini"), QStringLiteral("varnadel.ini")}));
}

TEST_F(SettingsStoreTest, FileLeftByAnEarlierRunReads)
{
    // The section [software] plus the rest of the path joined by backslashes is the layout the
    // store must read.
    writeFile(QStringLiteral("earlier.ini"), "[software]\nmicrosoft\\windows\\currentversion\\xs=1\n");
    const SettingsStore store(pathOf(QStringLiteral("earlier.ini")));
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("xs")), 1);
}

TEST_F(SettingsStoreTest, BothSeparatorsNameTheSameKey)
{
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    store.writeInteger(keyPath, QStringLiteral("gz"), 1);
    // The slash form of the same path must reach the value written under the backslash form.
    EXPECT_EQ(
        store.readInteger(QStringLiteral("software/microsoft/windows/currentversion"), QStringLiteral("gz")),
        1);
}

TEST_F(SettingsStoreTest, ValuesAreKeptApartByKeyPathAndName)
{
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    store.writeInteger(keyPath, QStringLiteral("gz"), 1);
    // Another name under the same path, or the same name under a shorter path, must find nothing.
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("xs")), std::nullopt);
    EXPECT_EQ(store.readInteger(QStringLiteral("software"), QStringLiteral("gz")), std::nullopt);
}

TEST_F(SettingsStoreTest, MissingFileReadsAsNoValue)
{
    const SettingsStore store(pathOf(QStringLiteral("never-written.ini")));
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt);
    // Reading a missing file must give nullopt without creating the file as a side effect.
    EXPECT_FALSE(QFile::exists(store.filePath())) << "reading must not create the file";
}

TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileReadsAsNoValue)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("varnadel.ini")));
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    // A directory with the file's name counts as no value rather than as an error.
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt);
}

// A FIFO would hold the start-up until someone wrote to it, and a device
// would be replaced by a file at the first write. An alarm ends a test that
// waits on the FIFO instead of letting it hang.
TEST_F(SettingsStoreTest, AFifoOrADeviceIsNeitherReadNorReplaced)
{
    struct Node {
        const char* name;
        mode_t type;
    };
    for (const Node& node : {Node{"fifo.ini", S_IFIFO}, Node{"device.ini", S_IFCHR}}) {
        const QByteArray path = QFile::encodeName(pathOf(QString::fromUtf8(node.name)));
        // A FIFO needs no device number, so 0 is passed; only the character device gets one.
        ASSERT_EQ(::mknod(path.constData(), node.type | 0600, node.type == S_IFCHR ? makedev(1, 3) : 0), 0)
            << std::strerror(errno);
        const SettingsStore store(QFile::decodeName(path));
        ::alarm(10);
        EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt) << node.name;
        EXPECT_EQ(store.writeProblem(), SettingsProblem::NotOurs) << node.name;
        // The write's result is not checked here; the stat below must show the node is still of
        // the same type afterwards.
        store.writeInteger(keyPath, QStringLiteral("gz"), 1);
        ::alarm(0);
        struct stat status {};
        ASSERT_EQ(::stat(path.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, node.type) << node.name << " is still what it was";
    }
}

// A fixed seed makes the random-bytes case the same on every run; only the top byte of each state
// is kept.
QByteArray pseudoRandomBytes(int count)
{
    QByteArray bytes;
    quint32 state = 12345;
    for (int i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.append(char(state >> 24));
    }
    return bytes;
}

// A file found where the settings are kept, and whether the store takes it
// for its own.
struct FoundFile {
    const char* name;
    QByteArray bytes;
    // True when the store must accept the file and rewrite it keeping its other lines; false when
    // it must refuse it and leave it untouched.
    bool ours;
};

const QByteArray valueLine = "microsoft\\windows\\currentversion\\gz=1";

// The foreign files but the JSON hold a line the toolkit would read as the
// value, so that trusting any of them shows. Such a file is left byte for
// byte as it was; in one of ours only the value written changes.
TEST_F(SettingsStoreTest, OnlyAFileOfTheToolkitsOwnLinesIsReadOrRewritten)
{
    const QByteArray section = "[software]\n" + valueLine + '\n';
    // Each foreign case places one construct next to the value line that the store must refuse:
    // free text, a comment, a section header with trailing text, an open quote, a line-ending
    // backslash, a bare carriage return, bad UTF-8, a NUL or noise. The accepted cases include an
    // empty file, CRLF line endings, and sections and value syntaxes the store itself never
    // writes.
    const FoundFile files[] = {
        {"json", "{\n  \"software\": {\n    \"gz\": 1\n  }\n}\n", false},
        {"free text", "The calendar's options, noted by hand.\n" + section, false},
        {"text after a section", "[software] as noted by hand\n" + valueLine + '\n', false},
        {"comment", "# gz=1 shows the stems and branches\n" + section, false},
        {"comment after a value", section + "theme=dark ; the user's choice\n", false},
        {"open quote", section + "title=\"a\ntheme=dark\n", false},
        {"final backslash", section + "title=a\\\ntheme=dark\n", false},
        {"lone carriage return", section + "title=a\rnoted by hand\n", false},
        {"invalid UTF-8", section + "title=\xC0\xAF\xFF\n", false},
        {"NUL byte", section + QByteArray("title=a\0b\n", 10), false},
        {"random bytes", section + pseudoRandomBytes(4096), false},
        {"empty", "", true},
        {"CRLF", "[other]\r\ntheme=dark\r\n[software]\r\nmicrosoft\\windows\\currentversion\\gz=0\r\n", true},
        {"unknown sections",
         "[General]\ntheme=dark\n\n"
         "[other]\ntitle=\"a; b=\\\"c\\\"\"\nsize=@Size(800 600)\nwindow\\width=800\n\n"
         "[software]\nmicrosoft\\windows\\currentversion\\gz=0\nsomething\\else=3\n",
         true},
    };
    for (const FoundFile& found : files) {
        SCOPED_TRACE(found.name);
        const QString name = QString::fromUtf8(found.name) + QStringLiteral(".ini");
        writeFile(name, found.bytes);
        const SettingsStore store(pathOf(name));
        // Foreign files must be refused with NotOurs both before and by the write; accepted files
        // give nullopt both times.
        const std::optional<SettingsProblem> refusal =
            found.ours ? std::nullopt : std::optional(SettingsProblem::NotOurs);
        EXPECT_EQ(store.writeProblem(), refusal);
        EXPECT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 1), refusal);

        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        // A refused file must be byte for byte unchanged, and its value line must not be read.
        if (!found.ours) {
            EXPECT_EQ(after, found.bytes);
            EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt);
            continue;
        }
        EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), 1);
        const QList<QByteArray> afterLines = after.split('\n');
        EXPECT_TRUE(afterLines.contains(valueLine));
        // Every original line except the gz value must survive the rewrite. Lines are compared
        // without their CR, so the CRLF case may come back with LF endings.
        for (const QByteArray& line : found.bytes.split('\n')) {
            if (!line.contains("currentversion\\gz=")) {
                EXPECT_TRUE(afterLines.contains(QByteArray(line).replace('\r', ""))) << line.constData();
            }
        }
    }
}

// An empty lock, as a program leaves it that ended while taking it, would
// keep the toolkit waiting half a minute; one that a running program holds
// is not waited for at all. An alarm ends a test that waits instead.
TEST_F(SettingsStoreTest, ALeftLockIsTakenOverAndAHeldOneIsNotWaitedFor)
{
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    // An empty .lock file beside the settings file; the write must take it over and remove it
    // before the alarm fires.
    writeFile(QStringLiteral("varnadel.ini.lock"), "");
    ::alarm(10);
    EXPECT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 1), std::nullopt);
    ::alarm(0);
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), 1);
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("varnadel.ini.lock"))));

    QLockFile held(pathOf(QStringLiteral("varnadel.ini.lock")));
    // This process holds the lock, as a running program would; the write must return InUse at once
    // and leave the earlier value 1 in place.
    ASSERT_TRUE(held.tryLock(0));
    ::alarm(10);
    EXPECT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 0), SettingsProblem::InUse);
    ::alarm(0);
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), 1);
}

// As the user nobody: a read-only file, a file in a folder where no new
// file can be made, or a folder to be made there, is not written, and the
// store tells so before a write as well as after it.
TEST_F(SettingsStoreTest, AFileOrFolderThatMayNotBeWrittenIsReportedReadOnly)
{
    // Changing owners and switching users needs root, so other users skip the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test runs as root to become another user";
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    const QByteArray contents = "[software]\nmicrosoft\\windows\\currentversion\\gz=0\n";
    struct Case {
        const char* name;
        mode_t folderMode;
        // A zero file mode also makes the path point into a Varnadel subfolder that does not exist
        // yet.
        mode_t fileMode; // 0: no file, and no folder of its own yet
    };
    // The three places are: a 0444 file in a folder anyone may write to; a 0644 file owned by that
    // user in a root-owned 0755 folder, where the file may be written but nothing new may be made
    // beside it; and no file, with its folder to be made inside a root-owned 0755 folder.
    for (const Case& place : {Case{"read-only-file", 0777, 0444}, Case{"read-only-folder", 0755, 0644},
                              Case{"folder-to-make-in-read-only-folder", 0755, 0}}) {
        const QString subfolder = pathOf(QString::fromUtf8(place.name));
        ASSERT_TRUE(QDir().mkdir(subfolder));
        const QString file = subfolder + (place.fileMode ? QStringLiteral("/varnadel.ini")
                                                          : QStringLiteral("/Varnadel/varnadel.ini"));
        if (place.fileMode) {
            QFile output(file);
            ASSERT_TRUE(output.open(QIODevice::WriteOnly) && output.write(contents) == contents.size());
            output.close();
            const QByteArray filePath = QFile::encodeName(file);
            // The file belongs to the unprivileged user, so only the file mode keeps that user
            // from writing to it.
            ASSERT_EQ(::chown(filePath.constData(), nobodyUser, nobodyGroup), 0);
            ASSERT_EQ(::chmod(filePath.constData(), place.fileMode), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(subfolder).constData(), place.folderMode), 0);

        // becomeNobody() is called inside the lambda given to answerOfForkedCall; its returned
        // string is what is compared below. A failure to switch users is reported as its own
        // string, never as read-only.
        const std::string answer = answerOfForkedCall([&file] {
            if (!becomeNobody())
                return std::string("could not become nobody");
            const SettingsStore store(file);
            const auto said = [](std::optional<SettingsProblem> problem) {
                return problem == SettingsProblem::ReadOnly ? std::string("read-only") : std::string("other");
            };
            // writeProblem() is asked before writing and writeInteger() after it; any answer other
            // than ReadOnly is reduced to "other".
            const std::string before = said(store.writeProblem());
            return before + ", " + said(store.writeInteger(keyPath, QStringLiteral("gz"), 1));
        });
        EXPECT_EQ(answer, "read-only, read-only") << place.name;
        QFile kept(file);
        // The existing files must keep their contents, and in the third case no file may be made.
        if (place.fileMode) {
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), contents) << place.name;
        } else {
            EXPECT_FALSE(kept.exists()) << place.name;
        }
    }
}

// The window asks at start-up; asking makes neither the file nor its folder.
TEST_F(SettingsStoreTest, AMissingFileInAWritableFolderCanBeKept)
{
    const SettingsStore inFolder(pathOf(QStringLiteral("varnadel.ini")));
    const SettingsStore inFolderToMake(pathOf(QStringLiteral("Varnadel/Varnadel.ini")));
    // A missing file in a writable folder, or one whose folder can still be made, has no problem.
    // Asking creates nothing, and the write afterwards does create the folder.
    EXPECT_EQ(inFolder.writeProblem(), std::nullopt);
    EXPECT_EQ(inFolderToMake.writeProblem(), std::nullopt);
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_EQ(inFolderToMake.writeInteger(keyPath, QStringLiteral("gz"), 1), std::nullopt);
}

class SettingsStoreValueTest : public SettingsStoreTest,
                               public ::testing::WithParamInterface<const char*> { };

TEST_P(SettingsStoreValueTest, ValueThatIsNoIntegerReadsAsNoValue)
{
    // QSettings writes a well-formed file whose value readInteger must reject, so only the value
    // is odd, not the file.
    QSettings(pathOf(QStringLiteral("odd.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("software/microsoft/windows/currentversion/gz"),
                  QString::fromUtf8(GetParam()));
    const SettingsStore store(pathOf(QStringLiteral("odd.ini")));
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(OddValues, SettingsStoreValueTest,
                         ::testing::Values("", "abc", "1.5", "1x", "99999999999", "一"));

TEST_F(SettingsStoreTest, ListValueReadsAsNoValue)
{
    QSettings(pathOf(QStringLiteral("odd.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("software/microsoft/windows/currentversion/gz"), QStringList{"1", "2"});
    const SettingsStore store(pathOf(QStringLiteral("odd.ini")));
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt);
}

TEST_F(SettingsStoreTest, WriteThatCannotBeStoredIsDropped)
{
    // A plain file where the store's folder should be: no user, root included, can create it.
    writeFile(QStringLiteral("blocker"), "a file, not a folder");
    const QString unreachable = pathOf(QStringLiteral("blocker/varnadel.ini"));

    // With a regular file where its folder should be, the store reports NotOurs and creates
    // nothing.
    EXPECT_EQ(SettingsStore(unreachable).writeInteger(keyPath, QStringLiteral("gz"), 1),
              SettingsProblem::NotOurs);

    EXPECT_FALSE(QFile::exists(unreachable));
    QFile blocker(pathOf(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::ReadOnly));
    EXPECT_EQ(blocker.readAll(), QByteArray("a file, not a folder"));
}

// Sets an environment variable for one test and puts it back afterwards.
class ScopedVariable {
public:
    // had_ is recorded separately from old_ because a variable set to an empty value differs from
    // one that is unset. A null value unsets the variable for the test.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Restores the earlier value, or removes the variable if it was unset before.
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(SettingsStoreUserScope, LivesInTheVarnadelIniFileOfTheUsersConfigFolder)
{
    QTemporaryDir home;
    const ScopedVariable noConfigHome("XDG_CONFIG_HOME", QByteArray());
    const ScopedVariable homeFolder("HOME", home.path().toUtf8());
    // With XDG_CONFIG_HOME unset, the default store's path is derived from HOME as
    // .config/Varnadel/Varnadel.ini.
    const QString path = SettingsStore().filePath();
    EXPECT_EQ(path, home.filePath(QStringLiteral(".config/Varnadel/Varnadel.ini")));
}

// The path is told without opening anything: a FIFO or a link to an endless
// device there neither holds up the store nor is read. An alarm ends a test
// that waits instead.
TEST(SettingsStoreUserScope, AFifoOrALinkToADeviceThereIsNeverOpened)
{
    for (const char* kind : {"fifo", "link to /dev/zero"}) {
        QTemporaryDir home;
        const ScopedVariable noConfigHome("XDG_CONFIG_HOME", QByteArray());
        const ScopedVariable homeFolder("HOME", home.path().toUtf8());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".config/Varnadel")));
        const QByteArray file = QFile::encodeName(home.filePath(QStringLiteral(".config/Varnadel/Varnadel.ini")));
        // Either a FIFO that would block an open, or a link to a device that never ends, is placed
        // where the default file belongs.
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(file.constData(), 0600), 0);
        else
            ASSERT_EQ(::symlink("/dev/zero", file.constData()), 0);
        ::alarm(10);
        const SettingsStore store;
        EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt) << kind;
        // Both kinds are refused as NotOurs rather than read or replaced.
        EXPECT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 1), SettingsProblem::NotOurs) << kind;
        ::alarm(0);
    }
}

TEST(SettingsStoreUserScope, WithoutAHomeNothingIsKeptAnywhere)
{
    const ScopedVariable noConfigHome("XDG_CONFIG_HOME", QByteArray());
    const ScopedVariable noHome("HOME", QByteArray());
    // Recorded first, so the check below catches only a folder this store would have made at the
    // root.
    const bool rootHadConfig = QFileInfo::exists(QStringLiteral("/.config/Varnadel"));
    const SettingsStore store;
    EXPECT_TRUE(store.filePath().isEmpty());
    // Without HOME there is no path at all: writeProblem and writeInteger give NoPlace, and a read
    // finds no value.
    EXPECT_EQ(store.writeProblem(), SettingsProblem::NoPlace);
    EXPECT_EQ(store.writeInteger(QStringLiteral("software\\microsoft"), QStringLiteral("gz"), 1),
              SettingsProblem::NoPlace);
    EXPECT_FALSE(store.readInteger(QStringLiteral("software\\microsoft"), QStringLiteral("gz")).has_value());
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/.config/Varnadel")), rootHadConfig)
        << "nothing is written at the root of the file system";
}

} // namespace
