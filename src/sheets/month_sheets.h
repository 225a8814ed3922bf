#pragma once

#include "sheets/sheet_request.h"

#include <QByteArray>
#include <QString>

class QWidget;

// Month-calendar sheets: 1, 2, 4, 6, 8, 10 or 12 month pages, each a month
// drawn as the date canvas shows it with a title band, laid out for the
// paper on one page, or each on a page of its own. A sheet is made from a
// request alone: no window is read, written or repainted.

enum class SheetOutcome {
    Printed, // handed to the printer, or written to the PDF file
    NotPrinted, // the print preview was closed without printing
    OutputFailed, // the PDF file could not be written
    NothingToPrint, // a size the list does not offer, or a first month the calendar lacks
};

// The sheet as a PDF written to `file` (the name's bytes as the system takes
// them) by the whole-file writer: an old file is replaced only by a complete
// sheet. When the file cannot be written, `problem`, if given, receives the
// reason.
SheetOutcome writeMonthSheetPdf(const SheetRequest& request,
                                const QByteArray& file, QString* problem = nullptr);

// Opens a modal print preview of the sheet, from which the user prints it or
// saves it as a PDF.
SheetOutcome previewMonthSheet(const SheetRequest& request, QWidget* parent);
