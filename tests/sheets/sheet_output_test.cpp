#include "pdf_reading.h"
#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_data.h"
#include "sheets/sheet_output.h"
#include "sheets/sheet_painter.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class SheetPdfTest : public ::testing::Test {
protected:
    void loadTwoRowSheet(const QByteArray& fontFamily = "宋体")
    {
        const QString path = templates.filePath(QStringLiteral("Zadod.gea"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray json = embeddedTemplate(SheetTemplateKind::TwoRow);
        ASSERT_TRUE(json.contains("\"family\": \"宋体\""));
        file.write(json.replace("\"family\": \"宋体\"", "\"family\": \"" + fontFamily + '"'));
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

// Noto Serif CJK draws 月 and 日 with the glyphs of the radicals ⽉ and ⽇,
// which Qt's text map names; the sheet's PDF names the ideographs.
TEST_F(SheetPdfTest, ATitleInAFaceSharingGlyphsWithRadicalsReadsBackAsWritten)
{
    loadTwoRowSheet("Noto Serif CJK SC");
    sheet.setCellText(1, 1, QStringLiteral("2024年日历"));
    const QString file = output.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(writeSheetPdf(sheet, QFile::encodeName(file)), std::nullopt);
    EXPECT_EQ(pdf::text(file).trimmed(), QStringLiteral("2024年日历"));
}

// The print dialog's PDF is written by Qt; it is mended afterwards. A FIFO
// is never read, which would wait for a writer.
TEST_F(SheetPdfTest, APdfThatQtWroteIsMendedInPlace)
{
    loadTwoRowSheet("Noto Serif CJK SC");
    const QString file = output.filePath(QStringLiteral("printed.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        ASSERT_TRUE(paintSheet(sheet, printer));
    }
    ASSERT_EQ(pdf::text(file).trimmed(), QStringLiteral("5⽉⽇历")) << "the fault this mends";
    EXPECT_EQ(mendPdfTextMaps(file), std::nullopt);
    EXPECT_EQ(pdf::text(file).trimmed(), QStringLiteral("5月日历"));
    EXPECT_EQ(pdf::imageCount(file), 2);
    EXPECT_EQ(mendPdfTextMaps(file), std::nullopt) << "mended twice";
    EXPECT_EQ(mendPdfTextMaps(output.filePath(QStringLiteral("absent.pdf"))), std::nullopt);
    EXPECT_EQ(outputEntries(), QStringList{QStringLiteral("printed.pdf")});

    const QString fifo = output.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(mendPdfTextMaps(fifo), std::nullopt);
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
