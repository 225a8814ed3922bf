#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_template.h"
#include "sheets/sheet_template_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <vector>

namespace {

SheetTemplate embedded(SheetTemplateKind kind)
{
    const TemplateReading reading = parseSheetTemplate(embeddedTemplate(kind));
    EXPECT_TRUE(reading.sheetTemplate.has_value()) << reading.problem.toStdString();
    return reading.sheetTemplate.value_or(SheetTemplate{});
}

std::vector<CellArea> areasOf(const SheetTemplate& sheetTemplate)
{
    std::vector<CellArea> areas;
    for (const TemplateCell& cell : sheetTemplate.cells)
        areas.push_back(cell.area);
    return areas;
}

// Rows 2 and on split into the columns 1..3 and 4..6.
std::vector<CellArea> titleRowAndHalves(int rows)
{
    std::vector<CellArea> areas{{1, 1, 1, 6}};
    for (int row = 2; row <= rows; ++row) {
        areas.push_back({row, 1, 1, 3});
        areas.push_back({row, 4, 1, 3});
    }
    return areas;
}

const std::vector<int> columnWidths{312, 312, 295, 312, 312, 287};
const QMargins pageMargins(100, 150, 100, 150);

TEST(EmbeddedTemplateTest, TwoRowSheetHasTwoWholeRowsOfHalfAPageEach)
{
    const SheetTemplate sheet = embedded(SheetTemplateKind::TwoRow);
    EXPECT_EQ(sheet.rowHeights, (std::vector<int>{1250, 1250}));
    EXPECT_EQ(sheet.columnWidths, columnWidths);
    EXPECT_EQ(areasOf(sheet), (std::vector<CellArea>{{1, 1, 1, 6}, {2, 1, 1, 6}}));
    for (const TemplateCell& cell : sheet.cells) {
        EXPECT_FALSE(cell.textColor.has_value());
        EXPECT_TRUE(cell.text.isEmpty());
    }
}

TEST(EmbeddedTemplateTest, FourRowSheetHasAnEmptyRedTitleRowAndThreeRowsOfHalves)
{
    const SheetTemplate sheet = embedded(SheetTemplateKind::FourRow);
    EXPECT_EQ(sheet.rowHeights, (std::vector<int>{55, 800, 800, 800}));
    EXPECT_EQ(sheet.columnWidths, columnWidths);
    EXPECT_EQ(areasOf(sheet), titleRowAndHalves(4));
    EXPECT_EQ(sheet.cells.front().textColor, QColor(255, 0, 0));
    EXPECT_TRUE(sheet.cells.front().text.isEmpty());
}

TEST(EmbeddedTemplateTest, SevenRowSheetHasARedTitleRowWithItsPresetTextAndSixRowsOfHalves)
{
    const SheetTemplate sheet = embedded(SheetTemplateKind::SevenRow);
    EXPECT_EQ(sheet.rowHeights, (std::vector<int>{55, 410, 410, 410, 410, 410, 410}));
    EXPECT_EQ(sheet.columnWidths, columnWidths);
    EXPECT_EQ(areasOf(sheet), titleRowAndHalves(7));
    EXPECT_EQ(sheet.cells.front().textColor, QColor(255, 0, 0));
    EXPECT_EQ(sheet.cells.front().text, QStringLiteral("年日历"));
}

TEST(EmbeddedTemplateTest, EveryTemplateWritesBlackSongNinePointAndFitsAnA4PortraitPage)
{
    for (const SheetTemplateKind kind :
         {SheetTemplateKind::TwoRow, SheetTemplateKind::FourRow, SheetTemplateKind::SevenRow}) {
        const SheetTemplate sheet = embedded(kind);
        EXPECT_EQ(sheet.fontFamily, QStringLiteral("宋体"));
        EXPECT_EQ(sheet.fontPointSize, 9);
        EXPECT_EQ(sheet.textColor, QColor(0, 0, 0));
        EXPECT_EQ(sheet.margins, pageMargins);
        const QSize grid = sheet.gridSize();
        EXPECT_LE(grid.width() + pageMargins.left() + pageMargins.right(), 2100);
        EXPECT_LE(grid.height() + pageMargins.top() + pageMargins.bottom(), 2970);
    }
}

// A template that reads well, as an object that each case spoils in one way.
QJsonObject goodTemplate()
{
    return QJsonDocument::fromJson(embeddedTemplate(SheetTemplateKind::FourRow)).object();
}

QJsonObject withCell(QJsonObject root, const QJsonObject& cell)
{
    QJsonArray cells = root.value(QStringLiteral("cells")).toArray();
    cells.append(cell);
    root.insert(QStringLiteral("cells"), cells);
    return root;
}

QJsonObject with(QJsonObject root, const QString& key, const QJsonValue& value)
{
    root.insert(key, value);
    return root;
}

QJsonObject without(QJsonObject root, const QString& key)
{
    root.remove(key);
    return root;
}

struct SpoiltTemplate {
    const char* what;
    std::function<QJsonObject()> make;
};

void PrintTo(const SpoiltTemplate& spoilt, std::ostream* out)
{
    *out << spoilt.what;
}

class SpoiltTemplateTest : public ::testing::TestWithParam<SpoiltTemplate> { };

TEST_P(SpoiltTemplateTest, IsRefusedWithAProblem)
{
    const QByteArray bytes = QJsonDocument(GetParam().make()).toJson();
    const TemplateReading reading = parseSheetTemplate(bytes);
    EXPECT_FALSE(reading.sheetTemplate.has_value());
    EXPECT_FALSE(reading.problem.isEmpty());
}

QJsonObject cell(int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    return {{QStringLiteral("row"), row},
            {QStringLiteral("column"), column},
            {QStringLiteral("rowSpan"), rowSpan},
            {QStringLiteral("columnSpan"), columnSpan}};
}

QJsonArray numbers(std::initializer_list<double> values)
{
    QJsonArray array;
    for (const double value : values)
        array.append(value);
    return array;
}

const SpoiltTemplate spoiltTemplates[] = {
    {"another format", [] { return with(goodTemplate(), "format", "spreadsheet"); }},
    {"another version", [] { return with(goodTemplate(), "version", 2); }},
    {"lengths in points", [] { return with(goodTemplate(), "unit", "pt"); }},
    {"rows disagreeing with the heights", [] { return with(goodTemplate(), "rows", 5); }},
    {"columns disagreeing with the widths", [] { return with(goodTemplate(), "columns", 7); }},
    {"no row heights", [] { return without(goodTemplate(), "rowHeights"); }},
    {"no rows at all", [] { return with(with(goodTemplate(), "rowHeights", QJsonArray()), "rows", 0); }},
    {"a row of no height",
     [] {
         return with(goodTemplate(), "rowHeights", numbers({55, 0, 800, 800}));
     }},
    {"a negative width",
     [] {
         return with(goodTemplate(), "columnWidths", numbers({312, -312, 295, 312, 312, 287}));
     }},
    {"a fraction of a tenth",
     [] {
         return with(goodTemplate(), "rowHeights", numbers({55, 800.5, 800, 800}));
     }},
    {"a length as text",
     [] {
         QJsonArray heights = numbers({55, 800, 800});
         heights.append("800");
         return with(goodTemplate(), "rowHeights", heights);
     }},
    {"a grid taller than the page",
     [] {
         return with(goodTemplate(), "rowHeights", numbers({55, 900, 900, 900}));
     }},
    {"a grid wider than the page",
     [] {
         return with(goodTemplate(), "columnWidths", numbers({312, 312, 295, 312, 312, 387}));
     }},
    {"no margins", [] { return without(goodTemplate(), "margins"); }},
    {"a negative margin",
     [] {
         return with(goodTemplate(), "margins",
                     QJsonObject{{"left", -1}, {"top", 150}, {"right", 100}, {"bottom", 150}});
     }},
    {"a font of no size",
     [] {
         return with(goodTemplate(), "font", QJsonObject{{"family", "宋体"}, {"pointSize", 0}});
     }},
    {"a font without a family",
     [] {
         return with(goodTemplate(), "font", QJsonObject{{"pointSize", 9}});
     }},
    {"a colour by name", [] { return with(goodTemplate(), "textColor", "black"); }},
    {"a cell below the grid", [] { return withCell(goodTemplate(), cell(5, 1)); }},
    {"a cell left of the grid", [] { return withCell(goodTemplate(), cell(2, 0)); }},
    {"a merged area past the right edge",
     [] { return withCell(with(goodTemplate(), "cells", QJsonArray()), cell(2, 4, 1, 4)); }},
    {"an area of no rows",
     [] { return withCell(with(goodTemplate(), "cells", QJsonArray()), cell(2, 1, 0, 1)); }},
    {"overlapping areas", [] { return withCell(goodTemplate(), cell(3, 2, 1, 3)); }},
    {"a cell with a number for its text",
     [] { return withCell(with(goodTemplate(), "cells", QJsonArray()), with(cell(1, 1), "text", 5)); }},
    {"a cell with a colour of three digits",
     [] {
         return withCell(with(goodTemplate(), "cells", QJsonArray()), with(cell(1, 1), "textColor", "#f00"));
     }},
    {"cells that are no list", [] { return with(goodTemplate(), "cells", QJsonObject()); }},
    {"nothing at all", [] { return QJsonObject(); }},
};

INSTANTIATE_TEST_SUITE_P(Templates, SpoiltTemplateTest, ::testing::ValuesIn(spoiltTemplates),
                         [](const ::testing::TestParamInfo<SpoiltTemplate>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             }
                             return name;
                         });

TEST(SheetTemplateParseTest, TheGoodTemplateOfTheCasesReads)
{
    const TemplateReading reading = parseSheetTemplate(QJsonDocument(goodTemplate()).toJson());
    ASSERT_TRUE(reading.sheetTemplate.has_value()) << reading.problem.toStdString();
    EXPECT_TRUE(reading.problem.isEmpty());
}

TEST(SheetTemplateParseTest, BytesThatAreNoJsonObjectAreRefused)
{
    const QByteArray good = embeddedTemplate(SheetTemplateKind::SevenRow);
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not json"), good.left(good.size() / 2), QByteArray("[1, 2]")})
        EXPECT_FALSE(parseSheetTemplate(bytes).sheetTemplate.has_value()) << bytes.left(40).toStdString();
}

TEST(SheetTemplateParseTest, SpansLeftOutAreOne)
{
    const QByteArray bytes = QJsonDocument(withCell(with(goodTemplate(), "cells", QJsonArray()),
                                                    QJsonObject{{"row", 2}, {"column", 3}}))
                                 .toJson();
    const TemplateReading reading = parseSheetTemplate(bytes);
    ASSERT_TRUE(reading.sheetTemplate.has_value()) << reading.problem.toStdString();
    EXPECT_EQ(reading.sheetTemplate->cells.at(0).area, (CellArea{2, 3, 1, 1}));
}

class SheetTemplateFileTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(SheetTemplateFileTest, ReadsACompleteTemplate)
{
    const TemplateReading reading = readSheetTemplateFile(
        write(QStringLiteral("Zadod.gea"), embeddedTemplate(SheetTemplateKind::TwoRow)));
    ASSERT_TRUE(reading.sheetTemplate.has_value()) << reading.problem.toStdString();
    EXPECT_EQ(reading.sheetTemplate->rows(), 2);
}

TEST_F(SheetTemplateFileTest, AMissingTruncatedOversizedOrFolderFileFails)
{
    const QByteArray good = embeddedTemplate(SheetTemplateKind::TwoRow);
    // Valid JSON, but padded beyond the size any template can have.
    const QByteArray oversized = good + QByteArray(1 << 20, ' ');
    for (const QString& path : {folder.filePath(QStringLiteral("missing.gea")),
                                write(QStringLiteral("truncated.gea"), good.left(good.size() - 10)),
                                write(QStringLiteral("oversized.gea"), oversized), folder.path()}) {
        const TemplateReading reading = readSheetTemplateFile(path);
        EXPECT_FALSE(reading.sheetTemplate.has_value()) << path.toStdString();
        EXPECT_FALSE(reading.problem.isEmpty());
    }
}

} // namespace
