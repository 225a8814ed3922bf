#pragma once

#include "sheets/sheet_template.h"
#include "sheets/sheet_template_file.h"

#include <QByteArray>

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>

class QPainter;

// A picture the program draws itself, as lines and text at any size: its
// size in logical pixels and the calls that draw it into (0, 0)-(size) of
// the painter's coordinates.
struct CellDrawing {
    QSize size;
    std::function<void(QPainter&)> paint;

    bool isNull() const { return size.isEmpty() || !paint; }
};

// The data source of a printable sheet: a template loaded from a file and the
// texts and pictures written into its cells. What is written into any cell of
// a merged area belongs to the whole area.
class SheetData {
public:
    struct CellValue {
        QString text;
        QImage picture;
        CellDrawing drawing;

        bool hasPicture() const { return !picture.isNull() || !drawing.isNull(); }
        // The size of its picture or drawing, in the drawing's logical pixels.
        QSize pictureSize() const { return drawing.isNull() ? picture.size() : drawing.size; }
    };
    // Keyed by the top-left cell (row, column) of each area.
    using CellValues = std::map<std::pair<int, int>, CellValue>;

    // Reads the template file and starts with its preset texts. On failure
    // the data source holds no template and no values, and the problem tells
    // why.
    bool load(const QString& templateFile);

    // The same from the template file's bytes.
    bool loadBytes(const QByteArray& bytes);
    bool isLoaded() const { return sheetTemplate_.has_value(); }
    const QString& problem() const { return problem_; }

    // The loaded template; only while one is loaded.
    const SheetTemplate& sheetTemplate() const { return *sheetTemplate_; }

    // Write into the cell at (row, column), counted from 1. False, writing
    // nothing, outside the grid or with no template loaded.
    bool setCellText(int row, int column, const QString& text);
    bool setCellPicture(int row, int column, const QImage& picture);
    bool setCellDrawing(int row, int column, const CellDrawing& drawing);

    // What the cell at (row, column) shows; empty where nothing is written.
    QString cellText(int row, int column) const;
    QImage cellPicture(int row, int column) const;

    const CellValues& cellValues() const { return values_; }

private:
    bool take(TemplateReading reading);
    CellValue* valueAt(int row, int column);
    const CellValue* valueAt(int row, int column) const;

    std::optional<SheetTemplate> sheetTemplate_;
    CellValues values_;
    QString problem_;
};
