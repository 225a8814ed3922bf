#include "sheets/sheet_output.h"

#include "sheets/sheet_data.h"
#include "sheets/sheet_painter.h"

#include <QBuffer>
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
    return document;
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
    return preview.exec() == QDialog::Accepted;
}
