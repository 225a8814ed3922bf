#pragma once

#include "sheets/sheet_request.h"
#include "ui/whole_file.h"

#include <QByteArray>
#include <QPageLayout>
#include <QMarginsF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrintPreviewDialog;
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

// The chosen paper laid as asked, with the given margins.
QPageLayout sheetPageLayout(SheetPaper paper, QPageLayout::Orientation orientation,
                            const QMarginsF& millimetres);

// Draws a document's pages onto a printer or a PDF writer, starting new
// pages as it needs them; false when they could not be drawn.
using PagesPainter = std::function<bool(QPagedPaintDevice&)>;

// The pages as a PDF document, made in memory, titled and with the program
// as its creator; empty when they could not be drawn.
QByteArray pagesPdf(const SheetPage& page, const PagesPainter& paint);

// Writes the pages' PDF to `file` by writeWholeFile, as writeSheetPdf does.
WriteProblem writePagesPdf(const SheetPage& page, const PagesPainter& paint, const QByteArray& file,
                           ReaderWait readerWait = ReaderWait::Allowed);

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

// Adds the sheet's own choices to a preview before it opens.
using PreviewChoices = std::function<void(QPrintPreviewDialog&)>;

// The same for pages drawn by `paint`, on the paper and orientation the user
// chooses in the preview, with `choices` added to its toolbar.
PreviewOutcome previewPages(const SheetPage& page, const PagesPainter& paint, QWidget* parent,
                            const PreviewChoices& choices = {});
