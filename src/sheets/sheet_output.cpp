#include "sheets/sheet_output.h"

#include "sheets/pdf_text_map.h"
#include "sheets/sheet_data.h"
#include "sheets/sheet_painter.h"
#include "ui/path_kind.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QPageLayout sheetPageLayout(const SheetTemplate& sheetTemplate)
{
    const QMargins& tenths = sheetTemplate.margins;
    const QMarginsF millimetres(tenths.left() / 10.0, tenths.top() / 10.0, tenths.right() / 10.0,
                                tenths.bottom() / 10.0);
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, millimetres, QPageLayout::Millimeter};
}

} // namespace

QByteArray sheetPdf(const SheetData& sheet)
{
    if (!sheet.isLoaded())
        return {};
    QByteArray document;
    QBuffer output(&document);
    output.open(QIODevice::WriteOnly);
    QPdfWriter writer(&output);
    writer.setCreator(QStringLiteral("Varnadel"));
    if (!writer.setPageLayout(sheetPageLayout(sheet.sheetTemplate())) || !paintSheet(sheet, writer))
        return {};
    // So that a viewer finds and copies 日历, not the radical ⽇ whose glyph
    // some faces share.
    return withUnifiedIdeographsInTextMaps(document);
}

WriteProblem writeSheetPdf(const SheetData& sheet, const QByteArray& file)
{
    const QByteArray document = sheetPdf(sheet);
    if (document.isEmpty())
        return QStringLiteral("the sheet could not be drawn");
    return writeWholeFile(file, document);
}

bool previewSheet(const SheetData& sheet, QWidget* parent)
{
    if (!sheet.isLoaded())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(sheetPageLayout(sheet.sheetTemplate()));
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&sheet](QPrinter* target) { paintSheet(sheet, *target); });
    if (preview.exec() != QDialog::Accepted)
        return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The sheet is printed all the same; only search and copy suffer.
        if (const WriteProblem problem = mendPdfTextMaps(printer.outputFileName()))
            qWarning("varnadel: the PDF's text could not be mended: %s", qPrintable(*problem));
    }
    return true;
}

WriteProblem mendPdfTextMaps(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    if (pathKind(path) != PathKind::RegularFile)
        return std::nullopt;
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly))
        return written.errorString();
    const QByteArray bytes = written.readAll();
    if (written.error() != QFileDevice::NoError)
        return written.errorString();
    written.close();
    const QByteArray mended = withUnifiedIdeographsInTextMaps(bytes);
    if (mended == bytes)
        return std::nullopt;
    return writeWholeFile(path, mended);
}
