#pragma once

#include "ui/whole_file.h"

#include <QByteArray>
#include <QString>

class QWidget;
class SheetData;

// Where a printed sheet goes: one A4 portrait page with the template's
// margins.

// The sheet as a one-page PDF document, made in memory; empty with no
// template loaded.
QByteArray sheetPdf(const SheetData& sheet);

// Writes the sheet's PDF to `file` (the name's bytes as the system takes
// them) by writeWholeFile: an old file is replaced only by a complete one,
// and something that is not a regular file is written through, never
// replaced. The reason when it is not written.
WriteProblem writeSheetPdf(const SheetData& sheet, const QByteArray& file);

// The text maps of a PDF file that Qt wrote itself (the print dialog's PDF)
// mended as the sheet's own PDF is, the file written again as a whole. Only
// a regular file is read and replaced; a file with nothing to mend is left
// untouched. The reason when it could not be mended.
WriteProblem mendPdfTextMaps(const QString& file);

// Opens a modal print preview of the sheet, from which the user prints it or
// saves it as a PDF, whose text maps are then mended. True when the user
// printed from it.
bool previewSheet(const SheetData& sheet, QWidget* parent);
