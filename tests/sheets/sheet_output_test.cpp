#include "pdf_reading.h"
#include "sheets/sheet_output.h"
#include "ui/song_font.h"

#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A page with one line of text across its top, in the program's Song face
// or in `family`.
PagesPainter linePainter(const QString& text, const QString& family = {})
{
    return [text, family](QPagedPaintDevice& device) {
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        QFont font = family.isEmpty() ? songFace() : QFont(family);
        font.setPixelSize(device.height() / 20);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, device.width(), device.height() / 5), Qt::AlignCenter, text);
        return painter.end();
    };
}

class SheetPdfTest : public ::testing::Test {
protected:
    static SheetPage a4Page(const QString& title = {})
    {
        return {sheetPageLayout(SheetPaper::A4, QPageLayout::Portrait, QMarginsF(10, 15, 10, 15)), title};
    }

    QString file() const { return output.filePath(QStringLiteral("sheet.pdf")); }

    QStringList outputEntries() const { return QDir(output.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir output;
};

TEST_F(SheetPdfTest, WritesTheA4PageNamedAsTheDocumentWithItsText)
{
    ASSERT_EQ(writePagesPdf(a4Page(QStringLiteral("2024年5月日历")), linePainter(QStringLiteral("5月日历")),
                            QFile::encodeName(file())),
              std::nullopt);
    EXPECT_EQ(pdf::info(file(), QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_EQ(pdf::info(file(), QStringLiteral("Title")), QStringLiteral("2024年5月日历"));
    EXPECT_EQ(pdf::info(file(), QStringLiteral("Creator")), QStringLiteral("Varnadel"));
    EXPECT_TRUE(pdf::info(file(), QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    EXPECT_EQ(pdf::text(file()).trimmed(), QStringLiteral("5月日历"));
    EXPECT_EQ(outputEntries(), QStringList{QStringLiteral("sheet.pdf")}) << "no temporary file is left";
}

// Noto Serif CJK draws 月 and 日 with the glyphs of the radicals ⽉ and ⽇,
// which Qt's text map names; the sheet's PDF names the ideographs.
TEST_F(SheetPdfTest, ATitleInAFaceSharingGlyphsWithRadicalsReadsBackAsWritten)
{
    ASSERT_EQ(writePagesPdf(a4Page(), linePainter(QStringLiteral("2024年日历"), QStringLiteral("Noto Serif CJK SC")),
                            QFile::encodeName(file())),
              std::nullopt);
    EXPECT_EQ(pdf::text(file()).trimmed(), QStringLiteral("2024年日历"));
}

TEST_F(SheetPdfTest, ReplacesAnEarlierFileOfTheSameName)
{
    QFile earlier(file());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an older sheet");
    earlier.close();
    ASSERT_EQ(writePagesPdf(a4Page(), linePainter(QStringLiteral("5月日历")), QFile::encodeName(file())),
              std::nullopt);
    EXPECT_EQ(pdf::text(file()).trimmed(), QStringLiteral("5月日历"));
}

TEST_F(SheetPdfTest, AFileThatCannotBeWrittenFailsAndLeavesNothing)
{
    const QString folder = output.filePath(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir(output.path()).mkdir(QStringLiteral("a folder")));
    for (const QString& target : {output.filePath(QStringLiteral("missing/sheet.pdf")), folder,
                                  QStringLiteral("/proc/varnadel-sheet.pdf")}) {
        EXPECT_NE(writePagesPdf(a4Page(), linePainter(QStringLiteral("5月日历")), QFile::encodeName(target)),
                  std::nullopt)
            << target.toStdString();
        EXPECT_TRUE(outputEntries().isEmpty()) << target.toStdString();
        EXPECT_TRUE(QDir(folder).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/varnadel-sheet.pdf")));
}

// Pages that could not be drawn write no file, and keep an old one.
TEST_F(SheetPdfTest, PagesThatCannotBeDrawnWriteNothing)
{
    const PagesPainter failing = [](QPagedPaintDevice&) { return false; };
    EXPECT_NE(writePagesPdf(a4Page(), failing, QFile::encodeName(file())), std::nullopt);
    EXPECT_FALSE(QFile::exists(file()));
    QFile earlier(file());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an older sheet");
    earlier.close();
    EXPECT_NE(writePagesPdf(a4Page(), failing, QFile::encodeName(file())), std::nullopt);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("an older sheet"));
}

} // namespace
