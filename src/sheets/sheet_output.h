#pragma once

#include <QString>

class QWidget;
class SheetData;

// Where a printed sheet goes: one A4 portrait page with the template's
// margins.

// Writes the sheet as a one-page PDF to `file`. The PDF is made in a
// temporary file beside it, which replaces `file` only when it is complete,
// so that a failure leaves nothing behind. False when the file cannot be
// written (or no template is loaded).
bool writeSheetPdf(const SheetData& sheet, const QString& file);

// Opens a modal print preview of the sheet, from which the user prints it or
// saves it as a PDF. True when the user printed from it.
bool previewSheet(const SheetData& sheet, QWidget* parent);
