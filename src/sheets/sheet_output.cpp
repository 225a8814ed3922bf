#include "sheets/sheet_output.h"

#include "sheets/sheet_data.h"
#include "sheets/sheet_painter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>

namespace {

QPageLayout sheetPageLayout(const SheetTemplate& sheetTemplate)
{
    const QMargins& tenths = sheetTemplate.margins;
    const QMarginsF millimetres(tenths.left() / 10.0, tenths.top() / 10.0, tenths.right() / 10.0,
                                tenths.bottom() / 10.0);
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, millimetres, QPageLayout::Millimeter};
}

} // namespace

bool writeSheetPdf(const SheetData& sheet, const QString& file)
{
    if (!sheet.isLoaded())
        return false;
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&output);
        writer.setCreator(QStringLiteral("Varnadel"));
        if (!writer.setPageLayout(sheetPageLayout(sheet.sheetTemplate())) || !paintSheet(sheet, writer))
            return false;
    }
    return output.commit();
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
