#pragma once

#include "sheets/sheet_template.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The file form of a sheet template, a JSON object. Lengths are whole tenths
// of a millimetre; "rows" and "columns" must agree with the lists of heights
// and widths; colours are "#rrggbb"; "cells" lists only the cells that are
// merged, coloured or written in advance (spans default to 1):
//
//   {"format": "varnadel-sheet-template", "version": 1, "unit": "0.1mm",
//    "rows": 2, "columns": 6,
//    "rowHeights": [1250, 1250], "columnWidths": [312, 312, 295, 312, 312, 287],
//    "margins": {"left": 100, "top": 150, "right": 100, "bottom": 150},
//    "font": {"family": "宋体", "pointSize": 9}, "textColor": "#000000",
//    "cells": [{"row": 1, "column": 1, "columnSpan": 6, "textColor": "#ff0000", "text": "…"}]}

struct TemplateReading {
    std::optional<SheetTemplate> sheetTemplate;
    // Why there is none: the file, the JSON or the grid at fault.
    QString problem;
};

// Reads a template from its bytes; anything but a complete, printable
// template gives a problem instead.
TemplateReading parseSheetTemplate(const QByteArray& bytes);

// The same from a file. A missing or unreadable file, or one larger than any
// template can be (1 MiB), gives a problem.
TemplateReading readSheetTemplateFile(const QString& path);
