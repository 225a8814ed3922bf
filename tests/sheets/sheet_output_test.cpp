#include "pdf_reading.h"
#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_data.h"
#include "sheets/sheet_output.h"
#include "sheets/sheet_painter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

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

    SheetPage a4Page(const QString& title = {}) const
    {
        return {sheetPageLayout(sheet, SheetPaper::A4, QPageLayout::Portrait), title};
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
    ASSERT_EQ(writeSheetPdf(sheet, a4Page(QStringLiteral("5月日历")), QFile::encodeName(file)), std::nullopt);
    EXPECT_EQ(pdf::info(file, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_EQ(pdf::info(file, QStringLiteral("Title")), QStringLiteral("5月日历"));
    EXPECT_EQ(pdf::info(file, QStringLiteral("Creator")), QStringLiteral("Varnadel"));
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
    ASSERT_EQ(writeSheetPdf(sheet, a4Page(), QFile::encodeName(file)), std::nullopt);
    EXPECT_EQ(pdf::text(file).trimmed(), QStringLiteral("2024年日历"));
}

struct Paper {
    SheetPaper paper;
    QPageLayout::Orientation orientation;
    const char* name;
};

void PrintTo(const Paper& paper, std::ostream* out)
{
    *out << paper.name;
}

class SheetPaperTest : public SheetPdfTest, public ::testing::WithParamInterface<Paper> { };

// The painted area, measured on the page drawn at 20 dots per inch, fills the
// page within its margins (10 mm at the sides, 15 mm at the top and bottom)
// in one direction and is centred in both.
TEST_P(SheetPaperTest, TheSheetFillsThePaperWithinItsMarginsCentred)
{
    loadTwoRowSheet();
    const SheetPage page{sheetPageLayout(sheet, GetParam().paper, GetParam().orientation), {}};
    const QString file = output.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(writeSheetPdf(sheet, page, QFile::encodeName(file)), std::nullopt);
    constexpr int dotsPerInch = 20;
    const QImage drawn = pdf::firstPage(file, dotsPerInch);
    const QRectF paper = page.layout.fullRect(QPageLayout::Inch);
    ASSERT_NEAR(drawn.width(), paper.width() * dotsPerInch, 1);
    ASSERT_NEAR(drawn.height(), paper.height() * dotsPerInch, 1);
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qGray(drawn.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    const QRectF inside = page.layout.paintRect(QPageLayout::Inch);
    const QRectF margins(inside.left() * dotsPerInch, inside.top() * dotsPerInch, inside.width() * dotsPerInch,
                         inside.height() * dotsPerInch);
    EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, margins.center().x(), 1.5);
    EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, margins.center().y(), 1.5);
    EXPECT_GE(ink.left(), margins.left() - 1);
    EXPECT_GE(ink.top(), margins.top() - 1);
    EXPECT_LE(ink.right() + 1, margins.right() + 1);
    EXPECT_LE(ink.bottom() + 1, margins.bottom() + 1);
    const bool fillsTheWidth = std::abs(ink.width() - margins.width()) <= 2;
    const bool fillsTheHeight = std::abs(ink.height() - margins.height()) <= 2;
    EXPECT_TRUE(fillsTheWidth || fillsTheHeight)
        << ink.width() << " x " << ink.height() << " in " << margins.width() << " x " << margins.height();
}

INSTANTIATE_TEST_SUITE_P(Papers, SheetPaperTest,
                         ::testing::Values(Paper{SheetPaper::A3, QPageLayout::Portrait, "A3"},
                                           Paper{SheetPaper::A5, QPageLayout::Portrait, "A5"},
                                           Paper{SheetPaper::A4, QPageLayout::Landscape, "A4Landscape"},
                                           Paper{SheetPaper::Letter, QPageLayout::Portrait, "Letter"}),
                         [](const ::testing::TestParamInfo<Paper>& info) { return info.param.name; });

TEST_F(SheetPdfTest, ReplacesAnEarlierFileOfTheSameName)
{
    loadTwoRowSheet();
    const QString file = output.filePath(QStringLiteral("sheet.pdf"));
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an older sheet");
    earlier.close();
    ASSERT_EQ(writeSheetPdf(sheet, a4Page(), QFile::encodeName(file)), std::nullopt);
    EXPECT_EQ(pdf::imageCount(file), 2);
}

TEST_F(SheetPdfTest, AFileThatCannotBeWrittenFailsAndLeavesNothing)
{
    loadTwoRowSheet();
    const QString folder = output.filePath(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir(output.path()).mkdir(QStringLiteral("a folder")));
    for (const QString& file : {output.filePath(QStringLiteral("missing/sheet.pdf")), folder,
                                QStringLiteral("/proc/varnadel-sheet.pdf")}) {
        EXPECT_NE(writeSheetPdf(sheet, a4Page(), QFile::encodeName(file)), std::nullopt) << file.toStdString();
        EXPECT_TRUE(outputEntries().isEmpty()) << file.toStdString();
        EXPECT_TRUE(QDir(folder).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/varnadel-sheet.pdf")));
}

TEST_F(SheetPdfTest, WithNoTemplateNoFileIsWritten)
{
    const QString file = output.filePath(QStringLiteral("sheet.pdf"));
    EXPECT_NE(writeSheetPdf(sheet, a4Page(), QFile::encodeName(file)), std::nullopt);
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
