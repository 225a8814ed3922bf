#pragma once

#include "engine/whole_file.h"
#include "sheets/sheet_request.h"

#include <QByteArray>
#include <QPageLayout>
#include <QMarginsF>
#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPrintPreviewDialog;
class QWidget;

// Where a printed sheet goes: pages of the chosen paper, with the sheet's
// margins, named as a document.

struct SheetPage {
    QPageLayout layout;
    // The document's title, and the file name the print dialog offers.
    QString title;
};

// The chosen paper laid as asked, with the given margins.
QPageLayout sheetPageLayout(SheetPaper paper, QPageLayout::Orientation orientation,
                            const QMarginsF& millimetres);

// Why a sheet was not written, in the system's words; nothing when it was
// written whole.
using WriteProblem = std::optional<QString>;

// Draws a document's pages onto a printer or a PDF writer, starting new
// pages as it needs them; false when they could not be drawn.
using PagesPainter = std::function<bool(QPagedPaintDevice&)>;

// The pages as a PDF document, made in memory, titled and with the program
// as its creator; empty when they could not be drawn.
QByteArray pagesPdf(const SheetPage& page, const PagesPainter& paint);

// Writes the pages' PDF to `file` (the name's bytes as the system takes
// them) by writeWholeFile: an old file is replaced only by a complete one.
// The reason when it is not written.
WriteProblem writePagesPdf(const SheetPage& page, const PagesPainter& paint, const QByteArray& file,
                           ReaderWait readerWait = ReaderWait::Allowed);

struct PreviewOutcome {
    bool printed = false;
    // A PDF file the user chose in the print dialog that could not be
    // written, and why; empty when none failed.
    QString failedFile;
    QString problem;
};

// Adds the sheet's own choices to a preview before it opens.
using PreviewChoices = std::function<void(QPrintPreviewDialog&)>;

// Opens a modal print preview of the pages drawn by `paint`, on the paper
// and orientation the user chooses in it, with `choices` added to its
// toolbar; from it the user prints them or saves them as a PDF. A PDF is
// written as the command line writes it, by writePagesPdf, never by the
// printer itself: a failure keeps an old file and is reported. The window
// never waits for a FIFO's reader.
PreviewOutcome previewPages(const SheetPage& page, const PagesPainter& paint, QWidget* parent,
                            const PreviewChoices& choices = {});
