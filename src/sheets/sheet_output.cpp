#include "sheets/sheet_output.h"

#include "sheets/pdf_text_map.h"
#include "sheets/sheet_preview_size.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QPageSize::PageSizeId pageSizeOf(SheetPaper paper)
{
    switch (paper) {
    case SheetPaper::A3:
        return QPageSize::A3;
    case SheetPaper::A5:
        return QPageSize::A5;
    case SheetPaper::Letter:
        return QPageSize::Letter;
    case SheetPaper::A4:
        break;
    }
    return QPageSize::A4;
}

// The print dialog's choice of a PDF file: the printer writes no file
// itself, the sheet's own PDF is written instead. Not while the preview
// draws its pages, which it does on a paint engine of its own.
bool printsToAFile(QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
        printer.paintEngine() != nullptr && printer.paintEngine()->type() == QPaintEngine::Pdf;
}

// The print dialog offers the sheet's title as the file name: from the
// document's name on a desktop with printers, from the printer's file name
// (in the current folder) when no printer is installed and it prints to a
// PDF file only.
void nameTheDocument(QPrinter& printer, const QString& title)
{
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Varnadel"));
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(QDir::current().absoluteFilePath(title + QStringLiteral(".pdf")));
}

} // namespace

QPageLayout sheetPageLayout(SheetPaper paper, QPageLayout::Orientation orientation,
                            const QMarginsF& millimetres)
{
    return {QPageSize(pageSizeOf(paper)), orientation, millimetres, QPageLayout::Millimeter};
}

QByteArray pagesPdf(const SheetPage& page, const PagesPainter& paint)
{
    QByteArray document;
    QBuffer output(&document);
    output.open(QIODevice::WriteOnly);
    QPdfWriter writer(&output);
    writer.setCreator(QStringLiteral("Varnadel"));
    writer.setTitle(page.title);
    if (!writer.setPageLayout(page.layout) || !paint(writer))
        return {};
    // So that a viewer finds and copies 日历, not the radical ⽇ whose glyph
    // some faces share.
    return withUnifiedIdeographsInTextMaps(document);
}

WriteProblem writePagesPdf(const SheetPage& page, const PagesPainter& paint, const QByteArray& file,
                           ReaderWait readerWait)
{
    const QByteArray document = pagesPdf(page, paint);
    if (document.isEmpty())
        return QStringLiteral("the sheet could not be drawn");
    const WholeFileProblem problem =
        writeWholeFile(file.toStdString(), std::string_view(document.constData(), document.size()), readerWait);
    return problem ? std::optional(QString::fromLocal8Bit(*problem)) : std::nullopt;
}

PreviewOutcome previewPages(const SheetPage& page, const PagesPainter& paint, QWidget* parent,
                            const PreviewChoices& choices)
{
    PreviewOutcome outcome;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(page.layout);
    nameTheDocument(printer, page.title);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint, &page, &outcome](QPrinter* target) {
                         if (!printsToAFile(*target)) {
                             paint(*target);
                             return;
                         }
                         const SheetPage chosen{target->pageLayout(), page.title};
                         if (const WriteProblem problem = writePagesPdf(
                                 chosen, paint, QFile::encodeName(target->outputFileName()), ReaderWait::Never)) {
                             outcome.failedFile = target->outputFileName();
                             outcome.problem = *problem;
                         }
                     });
    if (choices)
        choices(preview);
    showWholePage(preview);
    outcome.printed = preview.exec() == QDialog::Accepted && outcome.failedFile.isEmpty();
    return outcome;
}
