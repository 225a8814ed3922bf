#pragma once

#include "sheets/sheet_request.h"
#include "ui/whole_file.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

class QWidget;
class SheetData;

// Where a printed sheet goes: one page of the chosen paper, with the
// template's margins, named as a document.

struct SheetPage {
    QPageLayout layout;
    // The document's title, and the file name the print dialog offers.
    QString title;
};

// The chosen paper laid as asked, with the template's margins; A4 portrait
// without a template.
QPageLayout sheetPageLayout(const SheetData& sheet, SheetPaper paper, QPageLayout::Orientation orientation);

// The sheet as a one-page PDF document, made in memory, titled and with the
// program as its creator; empty with no template loaded.
QByteArray sheetPdf(const SheetData& sheet, const SheetPage& page);

// Writes the sheet's PDF to `file` (the name's bytes as the system takes
// them) by writeWholeFile: an old file is replaced only by a complete one.
// The reason when it is not written.
WriteProblem writeSheetPdf(const SheetData& sheet, const SheetPage& page, const QByteArray& file,
                           ReaderWait readerWait = ReaderWait::Allowed);

struct PreviewOutcome {
    bool printed = false;
    // A PDF file the user chose in the print dialog that could not be
    // written, and why; empty when none failed.
    QString failedFile;
    QString problem;
};

// Opens a modal print preview of the sheet, from which the user prints it
// or saves it as a PDF. A PDF is written as the command line writes it, by
// writeSheetPdf, never by the printer itself: a failure keeps an old file
// and is reported. The window never waits for a FIFO's reader.
PreviewOutcome previewSheet(const SheetData& sheet, const SheetPage& page, QWidget* parent);
