#include "sheets/sheet_painter.h"

#include "sheets/sheet_data.h"
#include "sheets/sheet_geometry.h"
#include "ui/song_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double tenthsOfMillimetrePerInch = 254;

// Device pixels per tenth of a millimetre, and the font scale that goes with
// a grid shrunk to fit the device.
struct DeviceScale {
    double x = 0;
    double y = 0;
    double shrink = 1;
};

DeviceScale deviceScale(const SheetTemplate& sheetTemplate, const QPaintDevice& device)
{
    const double x = device.logicalDpiX() / tenthsOfMillimetrePerInch;
    const double y = device.logicalDpiY() / tenthsOfMillimetrePerInch;
    const QSize grid = sheetTemplate.gridSize();
    const double shrink =
        std::min({1.0, device.width() / (grid.width() * x), device.height() / (grid.height() * y)});
    return {x * shrink, y * shrink, shrink};
}

QRectF onDevice(const QRect& tenths, const DeviceScale& scale)
{
    return {tenths.x() * scale.x, tenths.y() * scale.y, tenths.width() * scale.x, tenths.height() * scale.y};
}

QFont cellFont(const SheetTemplate& sheetTemplate, const DeviceScale& scale)
{
    const QString& family = sheetTemplate.fontFamily;
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : songFace();
    // Points are resolved against the device's resolution by the painter.
    font.setPointSizeF(sheetTemplate.fontPointSize * scale.shrink);
    return font;
}

QColor textColorOf(const SheetTemplate& sheetTemplate, const CellArea& area)
{
    for (const TemplateCell& cell : sheetTemplate.cells) {
        if (cell.area == area && cell.textColor)
            return *cell.textColor;
    }
    return sheetTemplate.textColor;
}

void paintCell(QPainter& painter, const SheetTemplate& sheetTemplate, const CellArea& area,
               const SheetData::CellValue& value, const DeviceScale& scale)
{
    const QRectF cell = onDevice(areaRect(sheetTemplate, area), scale);
    painter.save();
    painter.setClipRect(cell);
    QRectF pictureArea = cell;
    if (!value.text.isEmpty()) {
        QRectF textLine = cell;
        if (!value.picture.isNull()) {
            textLine.setHeight(QFontMetricsF(painter.font(), painter.device()).height() * 1.5);
            pictureArea.setTop(textLine.bottom());
        }
        painter.setPen(textColorOf(sheetTemplate, area));
        painter.drawText(textLine, Qt::AlignCenter | Qt::TextSingleLine, value.text);
    }
    if (!value.picture.isNull())
        painter.drawImage(fittedRect(pictureArea, QSizeF(value.picture.size())), value.picture);
    painter.restore();
}

} // namespace

bool paintSheet(const SheetData& sheet, QPaintDevice& device)
{
    if (!sheet.isLoaded())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const SheetTemplate& sheetTemplate = sheet.sheetTemplate();
    const DeviceScale scale = deviceScale(sheetTemplate, device);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Month pages are mostly fine lines and small text, which lossy
    // compression would blur in a PDF.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setFont(cellFont(sheetTemplate, scale));
    for (const auto& [topLeft, value] : sheet.cellValues()) {
        const std::optional<CellArea> area = cellAreaAt(sheetTemplate, topLeft.first, topLeft.second);
        if (area)
            paintCell(painter, sheetTemplate, *area, value, scale);
    }
    return painter.end();
}
