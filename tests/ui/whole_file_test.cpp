#include "ui/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class WholeFileTest : public ::testing::Test {
protected:
    QByteArray path(const char* name) const { return QFile::encodeName(folder.filePath(QString::fromUtf8(name))); }

    static QByteArray contentOf(const QByteArray& file)
    {
        QFile input(QFile::decodeName(file));
        return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
    }

    static mode_t permissionsOf(const QByteArray& file)
    {
        struct stat status {};
        ::stat(file.constData(), &status);
        return status.st_mode & 07777;
    }

    QTemporaryDir folder;
};

TEST_F(WholeFileTest, ALinkKeepsPointingAtTheFileItNamedWhichGetsTheNewBytes)
{
    ASSERT_EQ(writeWholeFile(path("sheet.pdf"), "old"), std::nullopt);
    ASSERT_EQ(::symlink("sheet.pdf", path("link.pdf").constData()), 0);
    ASSERT_EQ(writeWholeFile(path("link.pdf"), "new"), std::nullopt);
    EXPECT_TRUE(QFileInfo(QFile::decodeName(path("link.pdf"))).isSymLink());
    EXPECT_EQ(contentOf(path("sheet.pdf")), "new");
}

TEST_F(WholeFileTest, AReplacedFileKeepsItsPermissionsAndANewOneFollowsTheUmask)
{
    ASSERT_EQ(writeWholeFile(path("private.pdf"), "old"), std::nullopt);
    ASSERT_EQ(::chmod(path("private.pdf").constData(), 0640), 0);
    ASSERT_EQ(writeWholeFile(path("private.pdf"), "new"), std::nullopt);
    EXPECT_EQ(permissionsOf(path("private.pdf")), 0640U);

    const mode_t previous = ::umask(022);
    const WriteProblem problem = writeWholeFile(path("shared.pdf"), "new");
    ::umask(previous);
    ASSERT_EQ(problem, std::nullopt);
    EXPECT_EQ(permissionsOf(path("shared.pdf")), 0644U);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no part file is left";
}

TEST_F(WholeFileTest, AFolderWhereTheFileShouldBeIsNeitherReplacedNorWritten)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sheet.pdf")));
    EXPECT_EQ(writeWholeFile(path("sheet.pdf"), "new"), QStringLiteral("Is a directory"));
    EXPECT_TRUE(QFileInfo(QFile::decodeName(path("sheet.pdf"))).isDir());
}

} // namespace
