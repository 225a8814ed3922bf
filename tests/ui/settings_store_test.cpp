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

const QString keyPath = QStringLiteral("software\\microsoft\\windows\\currentversion");

class SettingsStoreTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name) const { return folder.filePath(name); }

    void writeFile(const QString& name, const QByteArray& content) const
    {
        QFile file(pathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder;
};

TEST_F(SettingsStoreTest, WrittenIntegersReadBack)
{
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    store.writeInteger(keyPath, QStringLiteral("gz"), 1);
    store.writeInteger(keyPath, QStringLiteral("yj"), 0);
    store.writeInteger(keyPath, QStringLiteral("xs"), -7);

    const SettingsStore reopened(pathOf(QStringLiteral("varnadel.ini")));
    EXPECT_EQ(reopened.readInteger(keyPath, QStringLiteral("gz")), 1);
    EXPECT_EQ(reopened.readInteger(keyPath, QStringLiteral("yj")), 0);
    EXPECT_EQ(reopened.readInteger(keyPath, QStringLiteral("xs")), -7);
}

TEST_F(SettingsStoreTest, FileLeftByAnEarlierRunReads)
{
    writeFile(QStringLiteral("earlier.ini"), "[software]\nmicrosoft\\windows\\currentversion\\xs=1\n");
    const SettingsStore store(pathOf(QStringLiteral("earlier.ini")));
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("xs")), 1);
}

TEST_F(SettingsStoreTest, BothSeparatorsNameTheSameKey)
{
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    store.writeInteger(keyPath, QStringLiteral("gz"), 1);
    EXPECT_EQ(
        store.readInteger(QStringLiteral("software/microsoft/windows/currentversion"), QStringLiteral("gz")),
        1);
}

TEST_F(SettingsStoreTest, ValuesAreKeptApartByKeyPathAndName)
{
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    store.writeInteger(keyPath, QStringLiteral("gz"), 1);
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("xs")), std::nullopt);
    EXPECT_EQ(store.readInteger(QStringLiteral("software"), QStringLiteral("gz")), std::nullopt);
}

TEST_F(SettingsStoreTest, MissingFileReadsAsNoValue)
{
    const SettingsStore store(pathOf(QStringLiteral("never-written.ini")));
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt);
    EXPECT_FALSE(QFile::exists(store.filePath())) << "reading must not create the file";
}

// The toolkit reads what it can of a damaged file and flags it; the store
// trusts none of it, not even the entries that look whole.
TEST_F(SettingsStoreTest, DamagedFileReadsAsNoValue)
{
    QByteArray garbage;
    for (int i = 0; i < 256; ++i)
        garbage.append(char((i * 151 + 7) % 256));
    writeFile(QStringLiteral("damaged.ini"),
              "[software]\nmicrosoft\\windows\\currentversion\\gz=1\n[broken\n" + garbage);
    const SettingsStore store(pathOf(QStringLiteral("damaged.ini")));
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt);
}

TEST_F(SettingsStoreTest, FolderInPlaceOfTheFileReadsAsNoValue)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("varnadel.ini")));
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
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
        ASSERT_EQ(::mknod(path.constData(), node.type | 0600, node.type == S_IFCHR ? makedev(1, 3) : 0), 0)
            << std::strerror(errno);
        const SettingsStore store(QFile::decodeName(path));
        ::alarm(10);
        EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt) << node.name;
        store.writeInteger(keyPath, QStringLiteral("gz"), 1);
        ::alarm(0);
        struct stat status {};
        ASSERT_EQ(::stat(path.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, node.type) << node.name << " is still what it was";
    }
}

// What is not a settings file this program can read is left byte for byte
// as it was, however often a value is written.
TEST_F(SettingsStoreTest, AFileThatIsNoIniFileIsNeverRewritten)
{
    QByteArray junk(100 * 1024, '\0');
    for (qsizetype at = 0; at < junk.size(); ++at)
        junk[at] = char((at * 151 + 7) % 256);
    writeFile(QStringLiteral("junk.ini"), junk);
    const SettingsStore store(pathOf(QStringLiteral("junk.ini")));
    EXPECT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 1), SettingsProblem::NotOurs);
    QFile file(pathOf(QStringLiteral("junk.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), junk);
}

TEST_F(SettingsStoreTest, KeysAndSectionsOfOtherProgramsStay)
{
    writeFile(QStringLiteral("shared.ini"),
              "[General]\ntheme=dark\n\n[other]\nwindow\\width=800\n\n"
              "[software]\nmicrosoft\\windows\\currentversion\\gz=0\nsomething\\else=3\n");
    const SettingsStore store(pathOf(QStringLiteral("shared.ini")));
    ASSERT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 1), std::nullopt);
    const QSettings reread(pathOf(QStringLiteral("shared.ini")), QSettings::IniFormat);
    EXPECT_EQ(reread.value(QStringLiteral("theme")).toString(), QStringLiteral("dark"));
    EXPECT_EQ(reread.value(QStringLiteral("other/window/width")).toString(), QStringLiteral("800"));
    EXPECT_EQ(reread.value(QStringLiteral("software/something/else")).toString(), QStringLiteral("3"));
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), 1);
}

// An empty lock, as a program leaves it that ended while taking it, would
// keep the toolkit waiting half a minute; one that a running program holds
// is not waited for at all. An alarm ends a test that waits instead.
TEST_F(SettingsStoreTest, ALeftLockIsTakenOverAndAHeldOneIsNotWaitedFor)
{
    const SettingsStore store(pathOf(QStringLiteral("varnadel.ini")));
    writeFile(QStringLiteral("varnadel.ini.lock"), "");
    ::alarm(10);
    EXPECT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 1), std::nullopt);
    ::alarm(0);
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), 1);
    EXPECT_FALSE(QFile::exists(pathOf(QStringLiteral("varnadel.ini.lock"))));

    QLockFile held(pathOf(QStringLiteral("varnadel.ini.lock")));
    ASSERT_TRUE(held.tryLock(0));
    ::alarm(10);
    EXPECT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 0), SettingsProblem::InUse);
    ::alarm(0);
    EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), 1);
}

// As the user nobody: a read-only file, or a file in a folder where no new
// file can be made, is not written, and the store says so.
TEST_F(SettingsStoreTest, AFileOrFolderThatMayNotBeWrittenIsReportedReadOnly)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test runs as root to become another user";
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    const QByteArray contents = "[software]\nmicrosoft\\windows\\currentversion\\gz=0\n";
    struct Case {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
    };
    for (const Case& place : {Case{"read-only-file", 0777, 0444}, Case{"read-only-folder", 0755, 0644}}) {
        const QString subfolder = pathOf(QString::fromUtf8(place.name));
        ASSERT_TRUE(QDir().mkdir(subfolder));
        const QString file = subfolder + QStringLiteral("/varnadel.ini");
        QFile output(file);
        ASSERT_TRUE(output.open(QIODevice::WriteOnly) && output.write(contents) == contents.size());
        output.close();
        const QByteArray filePath = QFile::encodeName(file);
        ASSERT_EQ(::chown(filePath.constData(), nobodyUser, nobodyGroup), 0);
        ASSERT_EQ(::chmod(filePath.constData(), place.fileMode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(subfolder).constData(), place.folderMode), 0);

        const std::string answer = answerOfForkedCall([&file] {
            if (!becomeNobody())
                return std::string("could not become nobody");
            const std::optional<SettingsProblem> problem =
                SettingsStore(file).writeInteger(keyPath, QStringLiteral("gz"), 1);
            return problem == SettingsProblem::ReadOnly ? std::string("read-only") : std::string("other");
        });
        EXPECT_EQ(answer, "read-only") << place.name;
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), contents) << place.name;
    }
}

class SettingsStoreValueTest : public SettingsStoreTest,
                               public ::testing::WithParamInterface<const char*> { };

TEST_P(SettingsStoreValueTest, ValueThatIsNoIntegerReadsAsNoValue)
{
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
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(SettingsStoreUserScope, LivesInTheVarnadelIniFileOfTheUsersConfigFolder)
{
    QTemporaryDir home;
    const ScopedVariable noConfigHome("XDG_CONFIG_HOME", QByteArray());
    const ScopedVariable homeFolder("HOME", home.path().toUtf8());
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
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(file.constData(), 0600), 0);
        else
            ASSERT_EQ(::symlink("/dev/zero", file.constData()), 0);
        ::alarm(10);
        const SettingsStore store;
        EXPECT_EQ(store.readInteger(keyPath, QStringLiteral("gz")), std::nullopt) << kind;
        EXPECT_EQ(store.writeInteger(keyPath, QStringLiteral("gz"), 1), SettingsProblem::NotOurs) << kind;
        ::alarm(0);
    }
}

TEST(SettingsStoreUserScope, WithoutAHomeNothingIsKeptAnywhere)
{
    const ScopedVariable noConfigHome("XDG_CONFIG_HOME", QByteArray());
    const ScopedVariable noHome("HOME", QByteArray());
    const bool rootHadConfig = QFileInfo::exists(QStringLiteral("/.config/Varnadel"));
    const SettingsStore store;
    EXPECT_TRUE(store.filePath().isEmpty());
    EXPECT_EQ(store.writeInteger(QStringLiteral("software\\microsoft"), QStringLiteral("gz"), 1),
              SettingsProblem::NoPlace);
    EXPECT_FALSE(store.readInteger(QStringLiteral("software\\microsoft"), QStringLiteral("gz")).has_value());
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/.config/Varnadel")), rootHadConfig)
        << "nothing is written at the root of the file system";
}

} // namespace
