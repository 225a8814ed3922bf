#pragma once

#include <QColor>
#include <QMargins>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// A printable grid: rows and columns of given heights and widths, areas of
// cells merged into one, the font and text colour of the cells and the page
// margins. Every length is in tenths of a millimetre; rows and columns count
// from 1. A template is laid out on an A4 portrait page; a printed sheet is
// scaled from it to the paper chosen.

inline constexpr QSize a4PortraitPage{2100, 2970};

// A rectangle of cells: its top-left cell and how many rows and columns it
// covers.
struct CellArea {
    int row = 1;
    int column = 1;
    int rowSpan = 1;
    int columnSpan = 1;

    int lastRow() const { return row + rowSpan - 1; }
    int lastColumn() const { return column + columnSpan - 1; }
    bool contains(int cellRow, int cellColumn) const;
    bool overlaps(const CellArea& other) const;

    friend bool operator==(const CellArea&, const CellArea&) = default;
};

// A cell the template says more about: merged with its neighbours, a text
// colour of its own, a text written in advance.
struct TemplateCell {
    CellArea area;
    std::optional<QColor> textColor;
    QString text;
};

struct SheetTemplate {
    std::vector<int> rowHeights;
    std::vector<int> columnWidths;
    QMargins margins;
    QString fontFamily;
    double fontPointSize = 9;
    QColor textColor = Qt::black;
    std::vector<TemplateCell> cells;

    int rows() const { return static_cast<int>(rowHeights.size()); }
    int columns() const { return static_cast<int>(columnWidths.size()); }
    // The grid without its margins.
    QSize gridSize() const;
};

// Why a template cannot be printed, or nothing when it can: a grid of at
// least one row and column; every length and margin positive (margins may be
// 0) and no longer than the page; every listed cell inside the grid and apart
// from the others; a font of more than 0 and at most 288 points; the grid
// with its margins inside the A4 portrait page.
std::optional<QString> templateFault(const SheetTemplate& sheetTemplate);
