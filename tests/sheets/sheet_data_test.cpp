#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A data source loaded from a template file of its own.
class SheetDataTest : public ::testing::Test {
protected:
    bool loadEmbedded(SheetTemplateKind kind) { return sheet.load(writeFile(embeddedTemplate(kind))); }

    QString writeFile(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("Zadod.gea"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    static QImage picture(const QColor& colour)
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    QTemporaryDir folder;
    SheetData sheet;
};

TEST_F(SheetDataTest, AValueWrittenIntoAnyCellOfAMergedAreaIsTheWholeAreas)
{
    ASSERT_TRUE(loadEmbedded(SheetTemplateKind::FourRow));
    EXPECT_TRUE(sheet.setCellPicture(2, 5, picture(Qt::green)));
    EXPECT_TRUE(sheet.setCellText(1, 3, QStringLiteral("标题")));
    EXPECT_EQ(sheet.cellPicture(2, 4), picture(Qt::green));
    EXPECT_EQ(sheet.cellPicture(2, 6), picture(Qt::green));
    EXPECT_TRUE(sheet.cellPicture(2, 3).isNull()) << "the left half is another area";
    EXPECT_EQ(sheet.cellText(1, 1), QStringLiteral("标题"));
    EXPECT_EQ(sheet.cellValues().size(), 2U);
}

TEST_F(SheetDataTest, ALaterWriteReplacesAnEarlierOne)
{
    ASSERT_TRUE(loadEmbedded(SheetTemplateKind::TwoRow));
    sheet.setCellPicture(2, 1, picture(Qt::green));
    sheet.setCellPicture(2, 6, picture(Qt::blue));
    EXPECT_EQ(sheet.cellPicture(2, 1), picture(Qt::blue));
}

TEST_F(SheetDataTest, CellsOutsideTheGridTakeNothing)
{
    ASSERT_TRUE(loadEmbedded(SheetTemplateKind::FourRow));
    for (const auto& [row, column] : {std::pair{0, 1}, {1, 0}, {5, 1}, {4, 7}}) {
        EXPECT_FALSE(sheet.setCellText(row, column, QStringLiteral("x"))) << row << ", " << column;
        EXPECT_FALSE(sheet.setCellPicture(row, column, picture(Qt::red))) << row << ", " << column;
        EXPECT_TRUE(sheet.cellText(row, column).isEmpty());
    }
    EXPECT_TRUE(sheet.cellValues().empty());
}

TEST_F(SheetDataTest, ATemplatesPresetTextIsInItsCellOnceLoaded)
{
    ASSERT_TRUE(loadEmbedded(SheetTemplateKind::SevenRow));
    EXPECT_EQ(sheet.cellText(1, 1), QStringLiteral("年日历"));
    sheet.setCellText(1, 1, QStringLiteral("2024年日历"));
    EXPECT_EQ(sheet.cellText(1, 4), QStringLiteral("2024年日历"));
}

TEST_F(SheetDataTest, WithNoTemplateNothingCanBeWritten)
{
    EXPECT_FALSE(sheet.isLoaded());
    EXPECT_FALSE(sheet.setCellText(1, 1, QStringLiteral("x")));
    EXPECT_FALSE(sheet.setCellPicture(1, 1, picture(Qt::red)));
}

TEST_F(SheetDataTest, AFailedLoadLeavesNoTemplateAndNoValuesOfTheLastOne)
{
    ASSERT_TRUE(loadEmbedded(SheetTemplateKind::FourRow));
    sheet.setCellText(1, 1, QStringLiteral("old"));
    const QByteArray good = embeddedTemplate(SheetTemplateKind::FourRow);
    EXPECT_FALSE(sheet.load(writeFile(good.left(good.size() / 2))));
    EXPECT_FALSE(sheet.isLoaded());
    EXPECT_FALSE(sheet.problem().isEmpty());
    EXPECT_TRUE(sheet.cellValues().empty());
    EXPECT_FALSE(sheet.setCellText(1, 1, QStringLiteral("new")));
}

} // namespace
