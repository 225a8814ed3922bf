#include "sheets/sheet_geometry.h"

#include <algorithm>
#include <numeric>

namespace {

// The sum of the first `count` lengths.
int lengthBefore(const std::vector<int>& lengths, int count)
{
    return std::accumulate(lengths.begin(), lengths.begin() + count, 0);
}

} // namespace

std::optional<CellArea> cellAreaAt(const SheetTemplate& sheetTemplate, int row, int column)
{
    if (row < 1 || column < 1 || row > sheetTemplate.rows() || column > sheetTemplate.columns())
        return std::nullopt;
    for (const TemplateCell& cell : sheetTemplate.cells) {
        if (cell.area.contains(row, column))
            return cell.area;
    }
    return CellArea{row, column, 1, 1};
}

QRect areaRect(const SheetTemplate& sheetTemplate, const CellArea& area)
{
    const int left = lengthBefore(sheetTemplate.columnWidths, area.column - 1);
    const int top = lengthBefore(sheetTemplate.rowHeights, area.row - 1);
    const int right = lengthBefore(sheetTemplate.columnWidths, area.lastColumn());
    const int bottom = lengthBefore(sheetTemplate.rowHeights, area.lastRow());
    return {left, top, right - left, bottom - top};
}

QRectF fittedRect(const QRectF& cell, const QSizeF& picture)
{
    if (picture.isEmpty() || cell.isEmpty())
        return {};
    const QSizeF fitted = picture.scaled(cell.size(), Qt::KeepAspectRatio);
    QRectF result(QPointF(), fitted);
    result.moveCenter(cell.center());
    return result;
}
