#pragma once

#include "sheets/sheet_template.h"

#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Where the cells of a template lie, in tenths of a millimetre from the
// top-left corner of its grid.

// The area of the cell at (row, column): the merged area that holds it, or
// the cell alone; nothing outside the grid.
std::optional<CellArea> cellAreaAt(const SheetTemplate& sheetTemplate, int row, int column);

// The rectangle an area of the template's grid covers. The area must lie
// inside the grid.
QRect areaRect(const SheetTemplate& sheetTemplate, const CellArea& area);

// The largest rectangle of the picture's shape inside `cell`, centred in it;
// an empty rectangle for a picture or a cell without size.
QRectF fittedRect(const QRectF& cell, const QSizeF& picture);
