#include "sheets/sheet_template.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>

bool CellArea::contains(int cellRow, int cellColumn) const
{
    return cellRow >= row && cellRow <= lastRow() && cellColumn >= column && cellColumn <= lastColumn();
}

bool CellArea::overlaps(const CellArea& other) const
{
    return row <= other.lastRow() && other.row <= lastRow() && column <= other.lastColumn() &&
        other.column <= lastColumn();
}

QSize SheetTemplate::gridSize() const
{
    return {std::accumulate(columnWidths.begin(), columnWidths.end(), 0),
            std::accumulate(rowHeights.begin(), rowHeights.end(), 0)};
}

namespace {

// A letter of four inches; anything larger is no cell text.
constexpr double largestFontPointSize = 288;

// No single length may be longer than the page, which also keeps the sums of
// lengths far from overflowing.
bool allWithinPage(const std::vector<int>& lengths)
{
    return std::all_of(lengths.begin(), lengths.end(),
                       [](int length) { return length > 0 && length <= a4PortraitPage.height(); });
}

bool insideGrid(const SheetTemplate& sheetTemplate, const CellArea& area)
{
    return area.row >= 1 && area.column >= 1 && area.rowSpan >= 1 && area.columnSpan >= 1 &&
        area.lastRow() <= sheetTemplate.rows() && area.lastColumn() <= sheetTemplate.columns();
}

std::optional<QString> cellFault(const SheetTemplate& sheetTemplate)
{
    const std::vector<TemplateCell>& cells = sheetTemplate.cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellArea& area = cells[i].area;
        if (!insideGrid(sheetTemplate, area))
            return QStringLiteral("cell (%1, %2) lies outside the grid").arg(area.row).arg(area.column);
        for (std::size_t j = 0; j < i; ++j) {
            if (area.overlaps(cells[j].area))
                return QStringLiteral("cell (%1, %2) overlaps another").arg(area.row).arg(area.column);
        }
    }
    return std::nullopt;
}

bool fitsPage(const SheetTemplate& sheetTemplate)
{
    const QSize grid = sheetTemplate.gridSize();
    const QMargins& margins = sheetTemplate.margins;
    return grid.width() + margins.left() + margins.right() <= a4PortraitPage.width() &&
        grid.height() + margins.top() + margins.bottom() <= a4PortraitPage.height();
}

} // namespace

std::optional<QString> templateFault(const SheetTemplate& sheetTemplate)
{
    if (sheetTemplate.rows() < 1 || sheetTemplate.columns() < 1)
        return QStringLiteral("the grid has no rows or no columns");
    if (!allWithinPage(sheetTemplate.rowHeights) || !allWithinPage(sheetTemplate.columnWidths))
        return QStringLiteral("a row or a column has no length, or one longer than the page");
    const QMargins& margins = sheetTemplate.margins;
    const std::initializer_list<int> sides{margins.left(), margins.top(), margins.right(), margins.bottom()};
    if (std::any_of(sides.begin(), sides.end(),
                    [](int side) { return side < 0 || side > a4PortraitPage.height(); }))
        return QStringLiteral("a margin is negative or longer than the page");
    if (!(sheetTemplate.fontPointSize > 0 && sheetTemplate.fontPointSize <= largestFontPointSize))
        return QStringLiteral("the font size is not between 0 and %1 points").arg(largestFontPointSize);
    if (!sheetTemplate.textColor.isValid())
        return QStringLiteral("the text colour is no colour");
    if (const std::optional<QString> fault = cellFault(sheetTemplate))
        return fault;
    if (!fitsPage(sheetTemplate))
        return QStringLiteral("the grid with its margins is larger than an A4 page");
    return std::nullopt;
}
