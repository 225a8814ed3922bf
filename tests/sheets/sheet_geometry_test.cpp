#include "sheets/month_sheet_plan.h"
#include "sheets/sheet_geometry.h"
#include "sheets/sheet_template_file.h"

#include <gtest/gtest.h>

namespace {

SheetTemplate fourRowSheet()
{
    return parseSheetTemplate(embeddedTemplate(SheetTemplateKind::FourRow)).sheetTemplate.value();
}

TEST(SheetGeometryTest, ACellOfAMergedAreaBelongsToTheWholeArea)
{
    const SheetTemplate sheet = fourRowSheet();
    EXPECT_EQ(cellAreaAt(sheet, 1, 6), (CellArea{1, 1, 1, 6}));
    EXPECT_EQ(cellAreaAt(sheet, 3, 2), (CellArea{3, 1, 1, 3}));
    EXPECT_EQ(cellAreaAt(sheet, 4, 5), (CellArea{4, 4, 1, 3}));
}

TEST(SheetGeometryTest, ACellOfNoMergedAreaStandsAlone)
{
    SheetTemplate sheet = fourRowSheet();
    sheet.cells.clear();
    EXPECT_EQ(cellAreaAt(sheet, 2, 5), (CellArea{2, 5, 1, 1}));
}

TEST(SheetGeometryTest, NoCellLiesOutsideTheGrid)
{
    const SheetTemplate sheet = fourRowSheet();
    for (const auto& [row, column] : {std::pair{0, 1}, {1, 0}, {5, 1}, {1, 7}, {-1, -1}})
        EXPECT_FALSE(cellAreaAt(sheet, row, column).has_value()) << row << ", " << column;
}

TEST(SheetGeometryTest, AreasAddUpTheLengthsBeforeAndInsideThem)
{
    const SheetTemplate sheet = fourRowSheet();
    EXPECT_EQ(areaRect(sheet, {1, 1, 1, 6}), QRect(0, 0, 1830, 55));
    EXPECT_EQ(areaRect(sheet, {2, 1, 1, 3}), QRect(0, 55, 919, 800));
    EXPECT_EQ(areaRect(sheet, {4, 4, 1, 3}), QRect(919, 1655, 911, 800));
    EXPECT_EQ(areaRect(sheet, {3, 3, 2, 2}), QRect(624, 855, 607, 1600));
}

struct Fitting {
    QRectF cell;
    QSizeF picture;
    QRectF fitted;
};

class FittedRectTest : public ::testing::TestWithParam<Fitting> { };

TEST_P(FittedRectTest, KeepsThePicturesShapeCentredInTheCell)
{
    EXPECT_EQ(fittedRect(GetParam().cell, GetParam().picture), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FittedRectTest,
                         ::testing::Values(
                             // A cell wider than the picture: full height, centred across.
                             Fitting{{0, 0, 400, 100}, {200, 100}, {100, 0, 200, 100}},
                             // A cell taller than the picture: full width, centred down.
                             Fitting{{10, 20, 100, 300}, {50, 25}, {10, 145, 100, 50}},
                             // A small picture grows to the cell.
                             Fitting{{0, 0, 421, 375}, {421 / 4.0, 375 / 4.0}, {0, 0, 421, 375}},
                             Fitting{{0, 0, 100, 100}, {0, 10}, {}}, Fitting{{0, 0, 0, 100}, {10, 10}, {}}));

} // namespace
