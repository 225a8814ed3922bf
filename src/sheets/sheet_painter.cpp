#include "sheets/sheet_painter.h"

#include "sheets/sheet_data.h"
#include "sheets/sheet_geometry.h"
#include "ui/song_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace {

constexpr double tenthsOfMillimetrePerInch = 254;
constexpr int tenthsOfMillimetrePerMetre = 10000;

// The cell font, `magnification` times the template's size on paper.
QFont cellFont(const SheetTemplate& sheetTemplate, double magnification)
{
    const QString& family = sheetTemplate.fontFamily;
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : songFace();
    // Points are resolved against the device's resolution by the painter.
    font.setPointSizeF(sheetTemplate.fontPointSize * magnification);
    return font;
}

// Measures in tenths of a millimetre, the unit of the grid.
QFontMetricsF metricsInTenths(const QFont& font)
{
    QImage tenthsDevice(1, 1, QImage::Format_Mono);
    tenthsDevice.setDotsPerMeterX(tenthsOfMillimetrePerMetre);
    tenthsDevice.setDotsPerMeterY(tenthsOfMillimetrePerMetre);
    return QFontMetricsF(font, &tenthsDevice);
}

QColor textColorOf(const SheetTemplate& sheetTemplate, const CellArea& area)
{
    for (const TemplateCell& cell : sheetTemplate.cells) {
        if (cell.area == area && cell.textColor)
            return *cell.textColor;
    }
    return sheetTemplate.textColor;
}

// Where a cell's value lies in the grid, in tenths of a millimetre.
struct PlacedValue {
    const SheetData::CellValue* value = nullptr;
    QColor textColor;
    QRectF cell;
    QRectF textLine;
    QRectF textInk;
    QRectF picture;
};

PlacedValue placed(const SheetTemplate& sheetTemplate, const CellArea& area, const SheetData::CellValue& value,
                   const QFontMetricsF& metrics)
{
    PlacedValue result{&value, textColorOf(sheetTemplate, area), areaRect(sheetTemplate, area), {}, {}, {}};
    QRectF pictureArea = result.cell;
    if (!value.text.isEmpty()) {
        result.textLine = result.cell;
        if (value.hasPicture()) {
            result.textLine.setHeight(metrics.height() * 1.5);
            pictureArea.setTop(result.textLine.bottom());
        }
        QRectF ink(0, 0, metrics.horizontalAdvance(value.text), metrics.height());
        ink.moveCenter(result.textLine.center());
        result.textInk = ink & result.cell;
    }
    if (value.hasPicture())
        result.picture = fittedRect(pictureArea, QSizeF(value.pictureSize()));
    return result;
}

std::vector<PlacedValue> placedValues(const SheetData& sheet)
{
    const SheetTemplate& sheetTemplate = sheet.sheetTemplate();
    const QFontMetricsF metrics = metricsInTenths(cellFont(sheetTemplate, 1));
    std::vector<PlacedValue> values;
    for (const auto& [topLeft, value] : sheet.cellValues()) {
        if (const std::optional<CellArea> area = cellAreaAt(sheetTemplate, topLeft.first, topLeft.second))
            values.push_back(placed(sheetTemplate, *area, value, metrics));
    }
    return values;
}

QRectF extentOf(const SheetTemplate& sheetTemplate, const std::vector<PlacedValue>& values)
{
    QRectF extent;
    for (const PlacedValue& value : values)
        extent |= value.textInk | value.picture;
    return extent.isEmpty() ? QRectF(QPointF(), QSizeF(sheetTemplate.gridSize())) : extent;
}

// From tenths of a millimetre in the grid to the device's pixels: the
// extent as large as the device allows, centred.
struct DevicePlacement {
    QTransform toDevice;
    // How many times its size in the grid a length is on the device.
    double magnification = 1;
};

DevicePlacement devicePlacement(const QRectF& extent, const QPaintDevice& device)
{
    const double scale = std::min(device.width() / extent.width(), device.height() / extent.height());
    const QPointF offset((device.width() - extent.width() * scale) / 2 - extent.left() * scale,
                         (device.height() - extent.height() * scale) / 2 - extent.top() * scale);
    return {QTransform(scale, 0, 0, scale, offset.x(), offset.y()),
            scale * tenthsOfMillimetrePerInch / device.logicalDpiX()};
}

void paintPicture(QPainter& painter, const SheetData::CellValue& value, const QRectF& target)
{
    if (value.drawing.isNull()) {
        painter.drawImage(target, value.picture);
        return;
    }
    const QSizeF size(value.drawing.size);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    value.drawing.paint(painter);
    painter.restore();
}

void paintValue(QPainter& painter, const PlacedValue& value, const QTransform& toDevice)
{
    painter.save();
    painter.setClipRect(toDevice.mapRect(value.cell));
    if (!value.textLine.isEmpty()) {
        painter.setPen(value.textColor);
        painter.drawText(toDevice.mapRect(value.textLine), Qt::AlignCenter | Qt::TextSingleLine,
                         value.value->text);
    }
    if (!value.picture.isEmpty())
        paintPicture(painter, *value.value, toDevice.mapRect(value.picture));
    painter.restore();
}

} // namespace

QRectF sheetExtent(const SheetData& sheet)
{
    if (!sheet.isLoaded())
        return {};
    return extentOf(sheet.sheetTemplate(), placedValues(sheet));
}

bool paintSheet(const SheetData& sheet, QPaintDevice& device)
{
    if (!sheet.isLoaded())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const SheetTemplate& sheetTemplate = sheet.sheetTemplate();
    const std::vector<PlacedValue> values = placedValues(sheet);
    const DevicePlacement placement = devicePlacement(extentOf(sheetTemplate, values), device);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pictures are mostly fine lines and small text, which lossy compression
    // would blur in a PDF.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setFont(cellFont(sheetTemplate, placement.magnification));
    for (const PlacedValue& value : values)
        paintValue(painter, value, placement.toDevice);
    return painter.end();
}
