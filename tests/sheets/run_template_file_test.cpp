#include "sheets/run_template_file.h"
#include "temporary_folder_at.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(RunTemplateFileTest, WritesZadodGeaIntoAFolderOnlyItsUserMayEnter)
{
    QTemporaryDir temporary;
    const TemporaryFolderAt redirected(temporary.path());
    RunTemplateFile file;
    ASSERT_TRUE(file.write("{\"x\": 1}"));
    const QFileInfo written(file.path());
    EXPECT_EQ(written.fileName(), QStringLiteral("Zadod.gea"));
    EXPECT_EQ(written.dir().absolutePath().section(QLatin1Char('/'), 0, -2),
              QDir(temporary.path()).absolutePath());
    EXPECT_EQ(QFileInfo(written.path()).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther |
                   QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    QFile reading(file.path());
    ASSERT_TRUE(reading.open(QIODevice::ReadOnly));
    EXPECT_EQ(reading.readAll(), QByteArray("{\"x\": 1}"));
}

TEST(RunTemplateFileTest, RemovingItOrLettingItGoLeavesNothingBehind)
{
    QTemporaryDir temporary;
    const TemporaryFolderAt redirected(temporary.path());
    {
        RunTemplateFile file;
        ASSERT_TRUE(file.write("a"));
        file.remove();
        EXPECT_TRUE(file.path().isEmpty());
        EXPECT_TRUE(entriesOf(temporary.path()).isEmpty());
        ASSERT_TRUE(file.write("b"));
    }
    EXPECT_TRUE(entriesOf(temporary.path()).isEmpty());
}

TEST(RunTemplateFileTest, NeverWritesAnywhereWhenTheTemporaryFolderIsMissingOrAFile)
{
    QTemporaryDir temporary;
    const QString aFile = temporary.filePath(QStringLiteral("plain"));
    QFile(aFile).open(QIODevice::WriteOnly);
    const QStringList rootBefore = entriesOf(QDir::rootPath());
    for (const QString& folder : {temporary.filePath(QStringLiteral("missing")), aFile}) {
        const TemporaryFolderAt redirected(folder);
        RunTemplateFile file;
        EXPECT_FALSE(file.write("a")) << folder.toStdString();
        EXPECT_TRUE(file.path().isEmpty());
    }
    // A missing folder reads as no folder at all, from which a careless path
    // would lead to the root.
    EXPECT_EQ(entriesOf(QDir::rootPath()), rootBefore);
    EXPECT_EQ(entriesOf(temporary.path()), QStringList{QStringLiteral("plain")});
}

} // namespace
