#include "pdf_reading.h"
#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_data.h"
#include "sheets/sheet_output.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SheetPdfTest : public ::testing::Test {
protected:
    void loadTwoRowSheet()
    {
        const QString path = templates.filePath(QStringLiteral("Zadod.gea"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(embeddedTemplate(SheetTemplateKind::TwoRow));
        file.close();
        ASSERT_TRUE(sheet.load(path));
        QImage page(421, 375, QImage::Format_RGB32);
        page.fill(Qt::darkBlue);
        sheet.setCellPicture(1, 1, page);
        sheet.setCellPicture(2, 1, page);
        sheet.setCellText(1, 1, QStringLiteral("5月日历"));
    }

    QStringList outputEntries() const { return QDir(output.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir templates;
    QTemporaryDir output;
    SheetData sheet;
};

TEST_F(SheetPdfTest, WritesOneA4PageWithThePicturesAndTheText)
{
    loadTwoRowSheet();
    const QString file = output.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(writeSheetPdf(sheet, QFile::encodeName(file)), std::nullopt);
    EXPECT_EQ(pdf::info(file, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(pdf::info(file, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    EXPECT_EQ(pdf::imageCount(file), 2);
    EXPECT_EQ(pdf::text(file).trimmed(), QStringLiteral("5月日历"));
    EXPECT_EQ(outputEntries(), QStringList{QStringLiteral("sheet.pdf")}) << "no temporary file is left";
}

TEST_F(SheetPdfTest, ReplacesAnEarlierFileOfTheSameName)
{
    loadTwoRowSheet();
    const QString file = output.filePath(QStringLiteral("sheet.pdf"));
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an older sheet");
    earlier.close();
    ASSERT_EQ(writeSheetPdf(sheet, QFile::encodeName(file)), std::nullopt);
    EXPECT_EQ(pdf::imageCount(file), 2);
}

TEST_F(SheetPdfTest, AFileThatCannotBeWrittenFailsAndLeavesNothing)
{
    loadTwoRowSheet();
    const QString folder = output.filePath(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir(output.path()).mkdir(QStringLiteral("a folder")));
    for (const QString& file : {output.filePath(QStringLiteral("missing/sheet.pdf")), folder,
                                QStringLiteral("/proc/varnadel-sheet.pdf")}) {
        EXPECT_NE(writeSheetPdf(sheet, QFile::encodeName(file)), std::nullopt) << file.toStdString();
        EXPECT_TRUE(outputEntries().isEmpty()) << file.toStdString();
        EXPECT_TRUE(QDir(folder).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/varnadel-sheet.pdf")));
}

TEST_F(SheetPdfTest, WithNoTemplateNoFileIsWritten)
{
    const QString file = output.filePath(QStringLiteral("sheet.pdf"));
    EXPECT_NE(writeSheetPdf(sheet, QFile::encodeName(file)), std::nullopt);
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
